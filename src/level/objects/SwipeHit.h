#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// Where a swipe's straight line entered an object. Everything is in the points of the level layer.
struct SwipeHit {
    // What an object answers; a value between Stop and GoOn cuts the swipe short at that share of its length.
    static constexpr float Ignore = -1;
    static constexpr float Stop = 0;
    static constexpr float GoOn = 1;

    engine::Vec2 point;
    /// How far along the line, from 0 to 1.
    float fraction = 0;
    engine::Vec2 rayStart;
    engine::Vec2 rayEnd;
    /// The way the finger really went.
    std::vector<engine::Vec2> swipePoints;
};
