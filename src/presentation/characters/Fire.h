/*
 * Defines a skeleton character without health that asks for lighting effects when it is
 * initialised.
 */
#pragma once

#include "presentation/characters/SkeletonCharacter.h"

/// A flame as a character.
class Fire : public SkeletonCharacter {
public:
    static engine::RefPtr<Fire> create() { return make<Fire>(); }

    using SkeletonCharacter::initCharacter;
    // An override hides the base's other functions of that name, hence the using declaration
    // above.
    bool initCharacter() override {
        name = "fire";
        onAfterInitShouldAddLightingEffects(true);
        return true;
    }
    std::string className() const override { return "Fire"; }
    bool hasHealth() const override { return false; }

private:
    std::string getPrefix() const override { return GameRigsFolder; }
};
