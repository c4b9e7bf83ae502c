/*
 * Scrolls a container inside a clipped view, keeping the offset only as the container's position.
 * Drags, the wheel and scrollToPercent all reach glideTo, which either jumps or runs a tween; both
 * move the container through setOffset, where the scroll callback fires. Touches that begin on
 * inner widgets arrive in onTouch through Widget's forwarding.
 */
#include "engine/ui/ScrollView.h"

#include "engine/actions/Tween.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float ShareOfDragPastEnd = 0.5f;
constexpr float SpringBackSeconds = 0.5f;
constexpr float PointsPerWheelNotch = 60;

// Fast at first, then easing out: half the time covers 1 - 0.5^5, about 97 percent of the way.
float slowingDown(float progress) {
    return 1 - std::pow(1 - progress, 5.f);
}

} // namespace

RefPtr<ScrollView> ScrollView::create(Size size, Direction direction) {
    return makeNode<ScrollView>(size, direction);
}

ScrollView::ScrollView(Size size, Direction direction) : container(Node::create()), direction(direction) {
    setAnchorPoint(anchor::BottomLeft);
    Widget::setContentSize(size);
    container->setContentSize(size);
    container->setCascadeOpacityEnabled(true);
    addChild(container);
    setTouchEnabled(true);
}

void ScrollView::visit(Renderer& renderer, const Affine& parentToWorld) {
    renderer.pushClip(parentToWorld.apply(getBoundingBox()));
    Widget::visit(renderer, parentToWorld);
    renderer.popClip();
}

void ScrollView::setInnerContainerSize(Size size) {
    const Size view = getContentSize();
    container->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // The vertical position depends on the inner height, so it must be set again after a resize.
    glideTo(0, 0);
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    glideTo(clamped(getMaxOffset() * percent / 100), seconds);
}

void ScrollView::onTouch(TouchPhase phase) {
    // A new touch catches a running glide. The last branch serves Ended and Cancelled alike.
    if (phase == TouchPhase::Began)
        container->stopAllActions();
    else if (phase == TouchPhase::Moved)
        drag(convertToNodeSpace(getTouch().location) - convertToNodeSpace(getTouch().previousLocation));
    else if (clamped(getOffset()) != getOffset())
        glideTo(clamped(getOffset()), SpringBackSeconds);
}

bool ScrollView::onWheel(float notches) {
    if (direction != Direction::Vertical)
        return false;
    // A positive notch goes towards the top: one notch takes offset 100 to 40.
    glideTo(clamped(getOffset() - notches * PointsPerWheelNotch), 0);
    return true;
}

float ScrollView::getOffset() const {
    const Vec2 place = container->getPosition();
    return direction == Direction::Horizontal ? -place.x : place.y + getMaxOffset();
}

void ScrollView::setOffset(float offset) {
    // With a view 300 high and an inner height of 1000, offset 0 puts y at -700, which shows the
    // top, and offset 700 puts it at 0.
    container->setPosition(direction == Direction::Horizontal ? Vec2{-offset, 0} : Vec2{0, offset - getMaxOffset()});
    if (const auto callback = scrollCallback)
        callback();
}

float ScrollView::getMaxOffset() const {
    const Size inner = container->getContentSize();
    const Size view = getContentSize();
    return std::max(0.f, direction == Direction::Horizontal ? inner.width - view.width : inner.height - view.height);
}

float ScrollView::clamped(float offset) const {
    return offset > 0 ? std::min(offset, getMaxOffset()) : 0;
}

void ScrollView::drag(Vec2 by) {
    const float distance = direction == Direction::Horizontal ? -by.x : by.y;
    const float wanted = getOffset() + distance;
    const bool pastEnd = clamped(wanted) != wanted;
    // With bouncing on, a drag of -20 from offset 0 reaches -10; with it off, the offset stays 0.
    glideTo(bounces && pastEnd ? getOffset() + distance * ShareOfDragPastEnd : clamped(wanted), 0);
}

void ScrollView::glideTo(float offset, float seconds) {
    container->stopAllActions();
    if (seconds <= 0)
        return setOffset(offset);
    container->runAction(makeRef<Tween>(seconds, [this, offset](Node&) {
        // Keeping the starting offset fixed makes each step interpolate between the same two ends.
        return [this, offset, from = getOffset()](float progress) {
            setOffset(std::lerp(from, offset, slowingDown(progress)));
        };
    }));
}

} // namespace engine
