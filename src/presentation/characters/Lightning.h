#pragma once

#include "presentation/characters/SkeletonCharacter.h"

/// The strike with which a gap refuses an object. It hides itself when its animation has played.
class Lightning : public SkeletonCharacter {
public:
    static engine::RefPtr<Lightning> create() { return make<Lightning>(); }

    using SkeletonCharacter::initCharacter;
    bool initCharacter() override;
    std::string className() const override { return "Lightning"; }
    bool hasHealth() const override { return false; }

private:
    void onAnimationCompletedOnTrack(int track) override;
};
