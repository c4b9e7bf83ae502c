/*
 * Turns touches from the input dispatcher into a pressed state, a subclass hook and callbacks. A
 * listener exists only while touch is on; its hit test decides whether a touch is taken, and later
 * phases go to handleTouch wherever the finger is. The nearest enclosing ScrollView limits the
 * area that can be hit and, for swallowed touches, handles each phase before the widget does.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/ScrollView.h"

namespace engine {

Widget::Widget() {
    setAnchorPoint(anchor::Middle);
    setCascadeOpacityEnabled(true);
}

void Widget::onExit() {
    Node::onExit();
    pressed = false;
}

void Widget::setTouchEnabled(bool touchable) {
    if (touchable == isTouchEnabled())
        return;
    pressed = false;
    if (!touchable) {
        // The member is already null when the dispatcher is called, while the temporary keeps the
        // listener alive until the call returns.
        controller().getInput().removeTouchListener(std::exchange(listener, nullptr).get());
        return;
    }
    listener = TouchListener::create();
    listener->swallows = swallows;
    listener->onBegan = [this](const Touch& latest) {
        const bool hit = isHitBy(latest.location);
        if (hit)
            handleTouch(TouchPhase::Began, latest);
        return hit;
    };
    listener->onMoved = [this](const Touch& latest) { handleTouch(TouchPhase::Moved, latest); };
    listener->onEnded = [this](const Touch& latest) { handleTouch(TouchPhase::Ended, latest); };
    listener->onCancelled = [this](const Touch& latest) { handleTouch(TouchPhase::Cancelled, latest); };
    listener->onWheel = [this](Vec2 location, float notches) { return isHitBy(location) && onWheel(notches); };
    controller().getInput().addTouchListener(listener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    swallows = swallow;
    if (listener)
        listener->swallows = swallow;
}

bool Widget::isHitBy(Vec2 location) const {
    const ScrollView* clipping = findScrollView();
    // A part scrolled out of the view must not react, so the point has to lie inside the scroll
    // view as well.
    return isShown() && containsWorldPoint(location) && (!clipping || clipping->containsWorldPoint(location));
}

ScrollView* Widget::findScrollView() const {
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (auto* scrollView = dynamic_cast<ScrollView*>(ancestor))
            return scrollView;
    return nullptr;
}

void Widget::handleTouch(TouchPhase phase, const Touch& latest) {
    // A touch that passes through reaches the scroll view by itself.
    if (const RefPtr<Widget> scrollView = findScrollView(); swallows && scrollView && scrollView->isTouchEnabled())
        scrollView->handleTouch(phase, latest);

    touch = latest;
    const bool inside = containsWorldPoint(touch.location);
    // Sliding off releases the widget, and sliding back on presses it again.
    pressed = inside && (phase == TouchPhase::Began || phase == TouchPhase::Moved);
    // Changed before the hook and the callbacks run, so they all see the same phase.
    if (phase == TouchPhase::Ended && !inside && !endsTouchesAnywhere())
        phase = TouchPhase::Cancelled;

    onTouch(phase);
    // Copies, since a callback may replace itself.
    if (const auto callback = touchCallback)
        callback(*this, phase);
    if (const auto callback = clickCallback; callback && phase == TouchPhase::Ended)
        callback(*this);
}

void Widget::drawPart(Node* part, Renderer& renderer, const Affine& toWorld) const {
    if (!part)
        return;
    // A part has no parent to inherit from, so tint and opacity are handed over at each draw.
    part->setColor(getColor());
    part->setOpacity(getDisplayedOpacity());
    part->visit(renderer, toWorld);
}

} // namespace engine
