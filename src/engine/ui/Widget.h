#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView;
class TouchListener;

/// A node that can be pressed. It takes a touch inside its content rectangle while it and its ancestors are visible.
/// Its opacity cascades.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget& sender, TouchPhase phase)>;
    using ClickCallback = std::function<void(Widget& sender)>;

    Widget();

    void onExit() override;

    /// Hears every phase. A touch that ends outside the widget ends as Cancelled.
    void setTouchCallback(TouchCallback callback) { touchCallback = std::move(callback); }
    /// Hears a touch that ended inside, after the touch callback.
    void setClickCallback(ClickCallback callback) { clickCallback = std::move(callback); }

    void setTouchEnabled(bool touchable);
    bool isTouchEnabled() const { return bool(listener); }
    /// False lets a touch pass through to what lies beneath as well.
    void setSwallowTouches(bool swallow);

    /// The touch in progress, or the last one.
    const Touch& getTouch() const { return touch; }
    bool isPressed() const { return pressed; }

protected:
    /// Runs before the callbacks.
    virtual void onTouch(TouchPhase /*phase*/) {}
    virtual bool onWheel(float /*notches*/) { return false; }
    /// Whether a touch that ends outside still ends as Ended.
    virtual bool endsTouchesAnywhere() const { return false; }

    /// Draws a node that belongs to the widget without being its child, in the widget's tint and opacity.
    void drawPart(Node* part, Renderer& renderer, const Affine& toWorld) const;

private:
    bool isHitBy(Vec2 location) const;
    ScrollView* findScrollView() const;
    void handleTouch(TouchPhase phase, const Touch& latest);

    RefPtr<TouchListener> listener;
    TouchCallback touchCallback;
    ClickCallback clickCallback;
    Touch touch;
    bool swallows = true;
    bool pressed = false;
};

} // namespace engine
