#pragma once

#include "engine/actions/Actions.h"

#include <algorithm>
#include <cstdint>

/// A fraction of full opacity as a node's opacity, rounded down.
constexpr std::uint8_t opacityOf(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.f, 1.f) * 255);
}

class VantorelFadeTo {
public:
    static engine::RefPtr<engine::Action> create(float duration, float fraction) {
        return engine::act::fadeTo(duration, opacityOf(fraction));
    }
};
