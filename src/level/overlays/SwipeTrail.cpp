/*
 * Builds a textured white streak, 10 wide, that follows its head and fades away within half a
 * second.
 */
#include "level/overlays/SwipeTrail.h"

#include "engine/scene/MotionStreak.h"

namespace {

constexpr auto Picture = "Assets/image/vantorel/background/line.png";
constexpr float FadeSeconds = 0.5f;
constexpr float ShortestSegment = 1;
constexpr float Width = 10;

} // namespace

engine::RefPtr<engine::Node> createSwipeTrail() {
    return engine::MotionStreak::create(FadeSeconds, ShortestSegment, Width, engine::Color::White, Picture);
}
