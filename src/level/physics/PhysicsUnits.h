#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_math.h>

/// Bodies are placed in metres, nodes in the points of the level layer. A body's angle is anticlockwise, a node's
/// rotation clockwise.
constexpr float PointsPerMetre = 32;

constexpr float toMetres(float points) {
    return points / PointsPerMetre;
}

inline b2Vec2 toMetres(engine::Vec2 points) {
    return {toMetres(points.x), toMetres(points.y)};
}

inline engine::Vec2 toPoints(b2Vec2 metres) {
    return {metres.x * PointsPerMetre, metres.y * PointsPerMetre};
}
