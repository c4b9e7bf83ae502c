#pragma once

#include "presentation/widgets/IconWithText.h"

/// An icon button with an overlay picture on top, which shows a pushed picture in place of its icon while it is held.
///
/// Make it with create() and call one of its own three initialisers, whose `path` is a format with one "%s" that
/// gives picture files.
class PushButton : public IconWithText {
public:
    static engine::RefPtr<PushButton> create();

    /// These two take the pictures `picture` + "_off" and `picture` + "_on".
    PushButton* init4(const std::string& title, const std::string& face, int size, engine::Vec2 at, int newTag,
                      const VantorelColor& colour, const VantorelColor& outlineColour, float outlineWidth,
                      const std::string& picture, const std::string& overlay, const std::string& path);
    PushButton* init5(const std::string& title, const std::string& face, int size, engine::Vec2 at, int newTag,
                      const VantorelColor& colour, const std::string& picture, const std::string& overlay,
                      const std::string& path, engine::Vec2 offset);
    PushButton* init6(const std::string& title, const std::string& face, int size, engine::Vec2 at, int newTag,
                      const VantorelColor& colour, const std::string& picture, const std::string& pushed,
                      const std::string& overlay, const std::string& path, engine::Vec2 offset);

    engine::Sprite* getOverlay() const { return overlaySprite.get(); }
    /// From the icon; takes effect when the button is next moved.
    void setOverlayOffset(engine::Vec2 offset) { overlayOffset = offset; }
    engine::Vec2 getOverlayOffset() const { return overlayOffset; }
    /// The overlay's share of the icon's height; takes effect when the button is next scaled. Initialising resets it.
    void setOverlayScalingFactor(float factor) { overlayScalingFactor = factor; }
    float getOverlayScalingFactor() const { return overlayScalingFactor; }

    void setPosition(engine::Vec2 newPosition) override;
    void updateIconPositionAndLabelPosition(engine::Vec2 newIconPosition, engine::Vec2 labelPosition) override;
    void updateIconScaleAndLabelScale(float iconScale, float labelScale) override;
    bool touchBeganWithEvent(const engine::Touch& touch) override;
    void touchEndedWithEvent(const engine::Touch& touch) override;

private:
    static constexpr float DefaultOverlayScalingFactor = 0.6f;

    void addOverlayAndPushedBackground(const std::string& pushed, const std::string& overlay, const std::string& path);
    void setPositionOfOverlayAndPushedBackground();
    void scaleOverlayAndPushedBackground();
    void showPushed(bool pushed);

    engine::Vec2 overlayOffset;
    float overlayScalingFactor = DefaultOverlayScalingFactor;
    engine::RefPtr<engine::Sprite> pushedSprite;
    engine::RefPtr<engine::Sprite> overlaySprite;
};
