#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "shell/util/VantorelColor.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Sprite;
class TouchListener;
} // namespace engine

/// The game's standard button: a picture with a text on top, placed, scaled, faded and touched as one.
///
/// Make it with create() and call one of the four initialisers. The node itself never moves and has no size:
/// positioning it positions the icon and the label inside it.
///
/// It takes touches only while it has a target and a selector. Leaving the scene, even by being covered, switches its
/// touches off and forgets the target.
class IconWithText : public engine::Node {
public:
    using Selector = std::function<void()>;
    /// Gets true on the press and false on the release, wherever that is.
    using ToggleSelector = std::function<void(bool touchStarted)>;

    /// The icon path of the frames of the shared sheets.
    static constexpr auto FrameFormat = "%s.png";

    static engine::RefPtr<IconWithText> create();

    /// `newIconPath` is a format whose "%s" takes the icon's name, giving a sprite frame or, with a "/", a file. Where
    /// the two colours differ, the text is white with an outline.
    IconWithText* init4(const std::string& newText, const std::string& newFont, int newFontSize, engine::Vec2 at,
                        int newTag, const VantorelColor& colour, const VantorelColor& newStrokeColor,
                        float newStrokeWeight, const std::string& newIcon, const std::string& newIconPath);
    /// Text in one colour, without an outline.
    IconWithText* init2(const std::string& newText, const std::string& newFont, int newFontSize, engine::Vec2 at,
                        int newTag, const VantorelColor& colour, const std::string& newIcon,
                        const std::string& newIconPath);
    IconWithText* init1(const std::string& newText, const std::string& newFont, int newFontSize, engine::Vec2 at,
                        int newTag, const VantorelColor& colour, const std::string& newIcon,
                        const std::string& newIconPath, engine::Vec2 offset);
    IconWithText* init3(const std::string& newText, const std::string& newFont, int newFontSize, engine::Vec2 at,
                        int newTag, const VantorelColor& colour, const std::string& newIcon,
                        const std::string& newIconPath) {
        return init2(newText, newFont, newFontSize, at, newTag, colour, newIcon, newIconPath);
    }

    /// Builds the label and the icon anew from the stored values, and takes the icon's size.
    void initializeControls();

    void onExit() override;
    void addToParentZ(engine::Node* newParent, int z) { newParent->addChild(this, z); }
    void removeFromParentAndCleanup(bool withCleanup);

    /// Never null once the button is initialised.
    engine::Sprite* getIconSprite() const { return iconSprite.get(); }
    engine::Label* getLabel() const { return label.get(); }
    /// Null until the button was disabled, and when there is no "-disabled" picture.
    engine::Sprite* getDisabledIconSprite() const { return disabledIconSprite.get(); }

    // Callbacks

    /// The target is not kept alive, and nothing is called once it is gone: selectors may capture its plain `this`.
    void setTouchSelectorTarget(engine::RefCounted* target) { touchSelectorTarget = target; }
    engine::RefCounted* getTouchSelectorTarget() const { return touchSelectorTarget.get(); }
    /// Called on a release inside the icon, unless there is a toggle selector.
    void setTouchSelector(Selector selector) { touchSelector = std::move(selector); }
    const Selector& getTouchSelector() const { return touchSelector; }
    void setTouchToggleSelector(ToggleSelector selector) { touchToggleSelector = std::move(selector); }
    const ToggleSelector& getTouchToggleSelector() const { return touchToggleSelector; }
    /// The caller's attachment, kept until the button leaves the scene.
    void setArgument(engine::RefPtr<engine::RefCounted> object) { argument = std::move(object); }
    engine::RefCounted* getArgument() const { return argument.get(); }

    // Touch

    void setUserInteractionEnabled(bool value);
    bool getUserInteractionEnabled() const { return static_cast<bool>(touchListener); }
    /// A disabled button ignores touches, and shows its "-disabled" picture if there is one.
    void setEnabled(bool value);
    bool isEnabled() const { return enabled; }
    virtual bool touchBeganWithEvent(const engine::Touch& touch);
    virtual void touchEndedWithEvent(const engine::Touch& touch);
    /// For subclasses that listen to moves; the button's own listener does not.
    virtual void touchMovedWithEvent(const engine::Touch& touch);
    bool doesTouchIcon(const engine::Touch& touch) const { return doesTouchIconAt(touch.location); }
    bool doesTouchIconAt(engine::Vec2 worldPoint) const;
    /// The node has no area of its own; ask doesTouchIconAt().
    bool hitTestWithWorldPos(engine::Vec2 /*worldPoint*/) const { return false; }

    // Layout

    /// Moves the icon there, and the label there plus its offset.
    void setPosition(engine::Vec2 newPosition) override;
    /// Where the icon is.
    engine::Vec2 position() const;

    void setLabelOffset(engine::Vec2 offset);
    void setLabelPosition();
    virtual void updateIconPositionAndLabelPosition(engine::Vec2 newIconPosition, engine::Vec2 labelPosition);
    /// These become the scales that resetScale() goes back to.
    virtual void updateIconScaleAndLabelScale(float iconScale, float labelScale);
    void resetScale();
    float getOriginalIconScale() const { return originalIconScale; }
    void setOriginalIconScale(float value) { originalIconScale = value; }
    float getOriginalLabelScale() const { return originalLabelScale; }
    void setOriginalLabelScale(float value) { originalLabelScale = value; }
    /// Centres the text in a box of that size.
    void updateLabelDimentions(engine::Size size);
    /// The icon's bounding box.
    engine::Rect rectangle() const;

    // Looks. Opacities are fractions from 0 to 1.

    void updateAndTagAndIsVisible(const std::string& newText, int newTag, bool shown);
    void updateIconOpacityAndLabelOpacity(float iconFraction, float labelFraction);
    void fadeToDuration(float fraction, float duration);
    void inflateDeflateFor(float duration);
    /// Runs one copy of the action on the label and another on the icon.
    void runActionOnChildren(const engine::RefPtr<engine::Action>& action);
    void onRunActionOnChildren(const engine::RefPtr<engine::Action>& /*action*/) {}

    // What the label and the icon are built from. A change shows after initializeControls().

    const std::string& getString() const { return text; }
    void setString(std::string value) { text = std::move(value); }
    const std::string& getFont() const { return font; }
    void setFont(std::string value) { font = std::move(value); }
    int getFontSize() const { return fontSize; }
    void setFontSize(int value) { fontSize = value; }
    const std::string& getIcon() const { return icon; }
    void setIcon(std::string value) { icon = std::move(value); }
    const std::string& getIconPath() const { return iconPath; }
    void setIconPath(std::string value) { iconPath = std::move(value); }
    engine::Vec2 getIconPosition() const { return iconPosition; }
    void setIconPosition(engine::Vec2 value) { iconPosition = value; }
    const VantorelColor& getStrokeColor() const { return strokeColor; }
    void setStrokeColor(VantorelColor value) { strokeColor = value; }
    float getStrokeWeight() const { return strokeWeight; }
    void setStrokeWeight(float value) { strokeWeight = value; }

    // Kept for callers; the button does not act on them.

    const VantorelColor& getColorInner() const { return colorInner; }
    void setColorInner(VantorelColor value) { colorInner = value; }
    float getOriginalOverlayImageScale() const { return originalOverlayImageScale; }
    void setOriginalOverlayImageScale(float value) { originalOverlayImageScale = value; }
    bool getLocalEnabled() const { return localEnabled; }
    void setLocalEnabled(bool value) { localEnabled = value; }
    bool getTouchIsMoving() const { return touchIsMoving; }
    void setTouchIsMoving(bool value) { touchIsMoving = value; }

protected:
    virtual void onVisibilityChanged(bool /*shown*/) {}
    virtual engine::RefPtr<engine::Sprite> buildIconSpriteWithSpriteFrameName(const std::string& frameName);
    virtual engine::RefPtr<engine::Sprite> buildIconSpriteWithSpriteFilePath(const std::string& path);

private:
    void initializeLabel();
    void initializeIcon();
    void initializeDisabledIconSprite();
    void removeListenerIfAlreadyRegistered();
    bool isResponsive() const;
    void toggle(bool touchStarted);

    engine::RefPtr<engine::Sprite> iconSprite;
    engine::RefPtr<engine::Sprite> disabledIconSprite;
    engine::RefPtr<engine::Label> label;

    std::string text;
    std::string font;
    int fontSize = 0;
    VantorelColor strokeColor;
    float strokeWeight = 0;
    std::string icon;
    std::string iconPath;

    engine::Vec2 iconPosition;
    engine::Vec2 labelOffset;
    float originalIconScale = 1;
    float originalLabelScale = 1;

    engine::RefPtr<engine::TouchListener> touchListener;
    engine::WeakPtr<engine::RefCounted> touchSelectorTarget;
    Selector touchSelector;
    ToggleSelector touchToggleSelector;
    engine::RefPtr<engine::RefCounted> argument;
    VantorelColor colorInner;
    float originalOverlayImageScale = 1;
    bool localEnabled = false;
    bool enabled = true;
    bool touchIsMoving = false;
    bool disabledIconLookedUp = false;
};
