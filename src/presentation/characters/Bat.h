#pragma once

#include "presentation/characters/SkeletonCharacter.h"

/// The bat that carries the number of a gap or a block.
class Bat : public SkeletonCharacter {
public:
    /// `unit` is the text's size in screen units.
    static engine::RefPtr<Bat> create(const std::string& text, float unit) { return make<Bat>(text, unit); }
    /// The root node of a bat that carries the number and is already flying, with no character behind it.
    static engine::RefPtr<engine::Node> createFlying(int number, float unit);

    Bat(std::string text, float unit) : text(std::move(text)), unit(unit) {}

    using SkeletonCharacter::initCharacter;
    bool initCharacter() override;
    std::string className() const override { return "Bat"; }
    bool hasHealth() const override { return false; }

private:
    std::string text;
    float unit;
};
