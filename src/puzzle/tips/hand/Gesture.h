#pragma once

#include "presentation/characters/SkeletonCharacter.h"

/// The tutorial's hand. Its fingertip is above its root node's position, by a share of its height that depends on the
/// animation.
class Gesture : public SkeletonCharacter {
public:
    static constexpr auto TapAnimation = "tap";
    static constexpr auto GrabAnimation = "drag_start_3";
    static constexpr auto DropAnimation = "drag_end_3";
    static constexpr auto SliceAnimation = "slice";

    static engine::RefPtr<Gesture> create() { return make<Gesture>(); }

    using SkeletonCharacter::initCharacter;
    bool initCharacter() override;
    std::string className() const override { return "Gesture"; }
    bool hasHealth() const override { return false; }
};
