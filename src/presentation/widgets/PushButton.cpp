/*
 * Adds two sprites to an icon button: a pushed picture that stands in for the icon during a touch,
 * and an overlay above both. The base class builds the icon first, because the sprites take their
 * scale and z order from it. Later moves and rescalings go to the base class and are then copied
 * to the two sprites. A touch changes only visibility, so the icon and the pushed picture have to
 * be kept in step at all other times.
 */
#include "presentation/widgets/PushButton.h"

#include "engine/scene/Sprite.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

namespace {

constexpr auto RestingSuffix = "_off";
constexpr auto PushedSuffix = "_on";

constexpr int PushedTag = 91894;
constexpr int OverlayTag = 9189;
constexpr int OverlayZOrder = 9999;

} // namespace

RefPtr<PushButton> PushButton::create() {
    return makeNode<PushButton>();
}

PushButton* PushButton::init4(const std::string& title, const std::string& face, int size, Vec2 at, int newTag,
                              const VantorelColor& colour, const VantorelColor& outlineColour, float outlineWidth,
                              const std::string& picture, const std::string& overlay, const std::string& path) {
    IconWithText::init4(title, face, size, at, newTag, colour, outlineColour, outlineWidth, picture + RestingSuffix,
                        path);
    // With the picture "bell" and the path "ui/%s.png", the pushed sprite is loaded from
    // "ui/bell_on.png".
    addOverlayAndPushedBackground(picture + PushedSuffix, overlay, path);
    return this;
}

PushButton* PushButton::init5(const std::string& title, const std::string& face, int size, Vec2 at, int newTag,
                              const VantorelColor& colour, const std::string& picture, const std::string& overlay,
                              const std::string& path, Vec2 offset) {
    // init6 takes finished picture names, so both suffixes are added here.
    return init6(title, face, size, at, newTag, colour, picture + RestingSuffix, picture + PushedSuffix, overlay, path,
                 offset);
}

PushButton* PushButton::init6(const std::string& title, const std::string& face, int size, Vec2 at, int newTag,
                              const VantorelColor& colour, const std::string& picture, const std::string& pushed,
                              const std::string& overlay, const std::string& path, Vec2 offset) {
    init1(title, face, size, at, newTag, colour, picture, path, offset);
    addOverlayAndPushedBackground(pushed, overlay, path);
    return this;
}

void PushButton::addOverlayAndPushedBackground(const std::string& pushed, const std::string& overlay,
                                               const std::string& path) {
    // Set before the scaling at the end of this method, which already uses it.
    overlayScalingFactor = DefaultOverlayScalingFactor;

    pushedSprite = Sprite::create(formatText(path, {pushed}));
    pushedSprite->setPosition(position());
    pushedSprite->setVisible(false);
    // Sharing the icon's z order keeps the pushed picture at the same depth, so the swap does not
    // change what covers the button.
    addChild(pushedSprite, getIconSprite()->getZOrder(), PushedTag);

    overlaySprite = Sprite::create(formatText(path, {overlay}));
    overlaySprite->setPosition(position());
    addChild(overlaySprite, OverlayZOrder, OverlayTag);

    scaleOverlayAndPushedBackground();
}

void PushButton::setPosition(Vec2 newPosition) {
    IconWithText::setPosition(newPosition);
    setPositionOfOverlayAndPushedBackground();
}

void PushButton::updateIconPositionAndLabelPosition(Vec2 newIconPosition, Vec2 labelPosition) {
    IconWithText::updateIconPositionAndLabelPosition(newIconPosition, labelPosition);
    setPositionOfOverlayAndPushedBackground();
}

void PushButton::setPositionOfOverlayAndPushedBackground() {
    // The button can be moved before its initialiser has made the sprites. The overlay is made
    // last, so once it exists the pushed sprite does too.
    if (!overlaySprite)
        return;
    overlaySprite->setPosition(position() + overlayOffset);
    pushedSprite->setPosition(position());
}

void PushButton::updateIconScaleAndLabelScale(float iconScale, float labelScale) {
    IconWithText::updateIconScaleAndLabelScale(iconScale, labelScale);
    scaleOverlayAndPushedBackground();
}

void PushButton::scaleOverlayAndPushedBackground() {
    // Needs the icon's new scale to be in place: an icon drawn 100 high with a factor of 0.6 gets
    // an overlay 60 high. The pushed picture copies the scale and not the size, so it covers the
    // same area only if its file has the icon's dimensions.
    scaleToHeight(*overlaySprite, overlayScalingFactor * getIconSprite()->getScaledSize().height);
    pushedSprite->setScale(getIconSprite()->getScale());
}

bool PushButton::touchBeganWithEvent(const Touch& touch) {
    const bool claimed = IconWithText::touchBeganWithEvent(touch);
    if (claimed)
        showPushed(true);
    return claimed;
}

void PushButton::touchEndedWithEvent(const Touch& touch) {
    // The icon returns before the base class handles the release, so whatever the release sets off
    // finds the button at rest.
    showPushed(false);
    IconWithText::touchEndedWithEvent(touch);
}

void PushButton::showPushed(bool pushed) {
    pushedSprite->setVisible(pushed);
    getIconSprite()->setVisible(!pushed);
}
