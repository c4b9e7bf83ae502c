#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window on a larger inner container, which the finger drags. It clips, and also sees the touches that begin on
/// the widgets inside it. Touch is on from the start; there is no scroll bar.
class ScrollView : public Widget {
public:
    enum class Direction { Horizontal, Vertical };

    static RefPtr<ScrollView> create(Size size, Direction direction);

    ScrollView(Size size, Direction direction);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    /// The parent of what scrolls. Its position is the scroll offset: x is 0 at the left end and negative beyond.
    Node& getInnerContainer() const { return *container; }
    /// Never smaller than the view. Scrolls back to the left or top end.
    void setInnerContainerSize(Size size);

    /// Lets a drag go past the ends, and spring back.
    void setBounceEnabled(bool enabled) { bounces = enabled; }
    /// Hears every move of the inner container.
    void setScrollCallback(std::function<void()> callback) { scrollCallback = std::move(callback); }

    /// 0 is the left or top end, 100 the other. It slows down towards the end; 0 seconds jumps.
    void scrollToPercent(float percent, float seconds);

private:
    void onTouch(TouchPhase phase) override;
    bool onWheel(float notches) override;
    bool endsTouchesAnywhere() const override { return true; }

    /// Points from the left or top end.
    float getOffset() const;
    void setOffset(float offset);
    float getMaxOffset() const;
    float clamped(float offset) const;
    void drag(Vec2 by);
    void glideTo(float offset, float seconds);

    RefPtr<Node> container;
    std::function<void()> scrollCallback;
    Direction direction;
    bool bounces = false;
};

} // namespace engine
