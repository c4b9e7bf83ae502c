/*
 * Builds an icon and a label from stored values, lays them out together and turns touches on the
 * icon into selector calls. The initialisers all end in init4(), which fills the fields, builds
 * both parts and registers a touch listener; methods such as setLabelOffset() dereference the
 * parts, so an initialiser has to run first. A press passes isResponsive() and a hit test before
 * toggle() reports it, and a release goes to the toggle selector or, without one, to the plain
 * selector. The weakly held target decides whether the button responds at all, and onExit() drops
 * both it and the listener.
 */
#include "presentation/widgets/IconWithText.h"

#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "presentation/effects/VantorelFadeTo.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/VantorelUtil.h"

#include <cmath>

using namespace engine;

namespace {

constexpr auto IconName = "iwt_icon_sprite";
constexpr auto LabelName = "iwt_label";
constexpr auto DisabledIconName = "iwt_disabled_icon_sprite";

constexpr int IconZOrder = 0;
constexpr int LabelZOrder = 1;
constexpr float HairlineStroke = 0.1f;

} // namespace

RefPtr<IconWithText> IconWithText::create() {
    return makeNode<IconWithText>();
}

IconWithText* IconWithText::init4(const std::string& newText, const std::string& newFont, int newFontSize, Vec2 at,
                                  int newTag, const VantorelColor& colour, const VantorelColor& newStrokeColor,
                                  float newStrokeWeight, const std::string& newIcon, const std::string& newIconPath) {
    // The fields, the tag and the colour must be set before the two builders below, which read
    // them.
    text = newText;
    font = newFont;
    fontSize = newFontSize;
    iconPosition = at;
    setTag(newTag);
    setColor(colour.getColor4B());
    strokeColor = newStrokeColor;
    strokeWeight = newStrokeWeight;
    icon = newIcon;
    iconPath = newIconPath;

    initializeLabel();
    initializeIcon();
    setUserInteractionEnabled(true);
    return this;
}

IconWithText* IconWithText::init2(const std::string& newText, const std::string& newFont, int newFontSize, Vec2 at,
                                  int newTag, const VantorelColor& colour, const std::string& newIcon,
                                  const std::string& newIconPath) {
    return init4(newText, newFont, newFontSize, at, newTag, colour, colour, HairlineStroke, newIcon, newIconPath);
}

IconWithText* IconWithText::init1(const std::string& newText, const std::string& newFont, int newFontSize, Vec2 at,
                                  int newTag, const VantorelColor& colour, const std::string& newIcon,
                                  const std::string& newIconPath, Vec2 offset) {
    // The offset can only be applied after this call, because setLabelOffset() moves a label that
    // must already exist.
    init2(newText, newFont, newFontSize, at, newTag, colour, newIcon, newIconPath);
    setLabelOffset(offset);
    return this;
}

// Finds the old parts by name, so both builders must keep adding them under these names. The new
// parts stand at iconPosition; the stored offset and scales are applied by setLabelPosition() and
// resetScale().
void IconWithText::initializeControls() {
    removeChildByName(LabelName);
    removeChildByName(IconName);
    initializeLabel();
    initializeIcon();
    setContentSize(iconSprite->getContentSize());
}

void IconWithText::initializeLabel() {
    label = Label::create(text, font.empty() ? SharedConstants::Font::PixelSplitterBold : font,
                          static_cast<float>(fontSize));
    label->setPosition(iconPosition);
    label->setTag(getTag());
    // Equal colours mean plain coloured text. Otherwise only the outline is coloured, and its
    // width loses its fraction: 2.7 becomes 2, and 0.1 becomes 0.
    if (getColor() == strokeColor.getColor4B())
        label->setTextColor(getColor());
    else
        label->enableOutline(strokeColor.getColor4B(), std::trunc(strokeWeight));
    addChild(label, LabelZOrder, LabelName);
}

void IconWithText::initializeIcon() {
    // With the icon "star", the path "%s.png" gives the frame name "star.png", while "pics/%s.png"
    // contains a slash and is loaded as a file, after getLocaleFileName() has mapped the path.
    const std::string picture = formatText(iconPath, {icon});
    iconSprite = picture.find('/') == std::string::npos ? buildIconSpriteWithSpriteFrameName(picture)
                                                        : buildIconSpriteWithSpriteFilePath(getLocaleFileName(picture));
    iconSprite->setPosition(iconPosition);
    iconSprite->setTag(getTag());
    addChild(iconSprite, IconZOrder, IconName);
}

void IconWithText::initializeDisabledIconSprite() {
    // The flag is set on the first call even if no picture turns up, so the lookup happens once
    // per button and a later change of icon does not repeat it.
    if (std::exchange(disabledIconLookedUp, true))
        return;
    const std::string picture = formatText(iconPath, {icon + "-disabled"});
    if (SpriteFrameCache::instance().find(picture))
        disabledIconSprite = buildIconSpriteWithSpriteFrameName(picture);
    else if (FileUtils::instance().fileExists(picture))
        disabledIconSprite = buildIconSpriteWithSpriteFilePath(picture);
    else
        return;
    disabledIconSprite->setScale(iconSprite->getScale());
    addChild(disabledIconSprite, IconZOrder, DisabledIconName);
}

RefPtr<Sprite> IconWithText::buildIconSpriteWithSpriteFrameName(const std::string& frameName) {
    return Sprite::createWithFrameName(frameName);
}

RefPtr<Sprite> IconWithText::buildIconSpriteWithSpriteFilePath(const std::string& path) {
    return Sprite::create(path);
}

// The selectors stay, but without a target isResponsive() is false. A button that is to work again
// after re-entering needs a new target and setUserInteractionEnabled(true).
void IconWithText::onExit() {
    Node::onExit();
    setUserInteractionEnabled(false);
    touchSelectorTarget.reset();
    argument.reset();
}

void IconWithText::removeFromParentAndCleanup(bool withCleanup) {
    removeChild(label.get(), withCleanup);
    removeChild(iconSprite.get(), withCleanup);
    removeFromParent(withCleanup);
}

void IconWithText::setUserInteractionEnabled(bool value) {
    // Removing first keeps a repeated call with true from leaving two listeners that would both
    // report the same touch.
    removeListenerIfAlreadyRegistered();
    if (!value)
        return;
    touchListener = TouchListener::create();
    touchListener->swallows = true;
    touchListener->onBegan = [this](const Touch& touch) { return touchBeganWithEvent(touch); };
    touchListener->onEnded = [this](const Touch& touch) { touchEndedWithEvent(touch); };
    controller().getInput().addTouchListener(touchListener, this);
}

void IconWithText::removeListenerIfAlreadyRegistered() {
    controller().getInput().removeTouchListener(touchListener.get());
    touchListener.reset();
}

// The normal icon is hidden only when a disabled picture can take its place; without one it stays
// as it was. The picture's position is copied from the icon at each call.
void IconWithText::setEnabled(bool value) {
    enabled = value;
    if (!enabled)
        initializeDisabledIconSprite();
    if (disabledIconSprite) {
        disabledIconSprite->setPosition(iconSprite->getPosition());
        disabledIconSprite->setVisible(!enabled);
    }
    if (enabled || disabledIconSprite)
        iconSprite->setVisible(enabled);
}

bool IconWithText::isResponsive() const {
    // One part with some opacity is enough; with both faded to 0 the button stops taking touches.
    return enabled && touchSelectorTarget && (iconSprite->getOpacity() > 0 || label->getOpacity() > 0);
}

bool IconWithText::touchBeganWithEvent(const Touch& touch) {
    if (enabled)
        touchIsMoving = false;
    if (!isResponsive() || !(touchToggleSelector || touchSelector) || !doesTouchIcon(touch))
        return false;
    // Reaches the toggle selector only; a button with just a plain selector still claims the touch
    // here and acts on the release.
    toggle(true);
    return true;
}

void IconWithText::touchEndedWithEvent(const Touch& touch) {
    if (!isResponsive())
        return;
    if (touchToggleSelector) {
        toggle(false);
    } else if (touchSelector && doesTouchIcon(touch)) {
        // Holds the target for the length of the call, so a selector that drops the last other
        // reference does not destroy it midway. The selector runs as a copy for the reason given
        // in toggle().
        const auto keptAlive = touchSelectorTarget.lock();
        Selector{touchSelector}();
    } else {
        touchIsMoving = false;
    }
}

void IconWithText::touchMovedWithEvent(const Touch& touch) {
    if (!enabled)
        return;
    touchIsMoving = true;
    // Each move outside the icon reports false again, so a toggle selector used by a moving
    // subclass must accept repeats.
    if (!doesTouchIcon(touch))
        toggle(false);
}

void IconWithText::toggle(bool touchStarted) {
    const auto keptAlive = touchSelectorTarget.lock();
    // A copy, since a selector may replace itself.
    if (const auto selector = touchToggleSelector; selector && keptAlive)
        selector(touchStarted);
}

bool IconWithText::doesTouchIconAt(Vec2 worldPoint) const {
    const Size size = iconSprite->getScaledSize();
    // The icon's position is its centre, in this node's coordinates. A 100 by 50 picture at scale
    // 2 and position (300, 200) covers x from 200 to 400 and y from 150 to 250.
    return Rect(iconSprite->getPosition() - size.centre(), size).contains(convertToNodeSpace(worldPoint));
}

void IconWithText::setPosition(Vec2 newPosition) {
    iconPosition = newPosition;
    // Before initialisation the position is merely stored, and init4() then replaces it with its
    // own.
    if (!iconSprite)
        return;
    iconSprite->setPosition(iconPosition);
    setLabelPosition();
}

Vec2 IconWithText::position() const {
    return iconSprite->getPosition();
}

void IconWithText::setLabelOffset(Vec2 offset) {
    labelOffset = offset;
    setLabelPosition();
}

void IconWithText::setLabelPosition() {
    label->setPosition(iconPosition + labelOffset);
}

// The label's position is absolute here and leaves labelOffset alone, so the next setPosition()
// places the label by the old offset again.
void IconWithText::updateIconPositionAndLabelPosition(Vec2 newIconPosition, Vec2 labelPosition) {
    iconPosition = newIconPosition;
    iconSprite->setPosition(iconPosition);
    if (disabledIconSprite)
        disabledIconSprite->setPosition(iconPosition);
    label->setPosition(labelPosition);
}

void IconWithText::updateIconScaleAndLabelScale(float iconScale, float labelScale) {
    originalIconScale = iconScale;
    originalLabelScale = labelScale;
    resetScale();
}

void IconWithText::resetScale() {
    iconSprite->setScale(originalIconScale);
    if (disabledIconSprite)
        disabledIconSprite->setScale(originalIconScale);
    label->setScale(originalLabelScale);
}

void IconWithText::updateLabelDimentions(Size size) {
    label->setDimensions(size);
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setVerticalAlignment(VerticalAlignment::Center);
}

Rect IconWithText::rectangle() const {
    return iconSprite->getBoundingBox();
}

void IconWithText::updateAndTagAndIsVisible(const std::string& newText, int newTag, bool shown) {
    // Stored as well as shown, so that initializeControls() rebuilds the label with the current
    // text.
    text = newText;
    label->setString(text);
    setTag(newTag);
    for (Node* part : std::initializer_list<Node*>{label.get(), iconSprite.get()}) {
        part->setTag(newTag);
        part->setVisible(shown);
    }
    // Comes last, so an override finds the text, the tags and the visibility already changed.
    onVisibilityChanged(shown);
}

void IconWithText::updateIconOpacityAndLabelOpacity(float iconFraction, float labelFraction) {
    iconSprite->setOpacity(opacityOf(iconFraction));
    label->setOpacity(opacityOf(labelFraction));
}

void IconWithText::fadeToDuration(float fraction, float duration) {
    runActionOnChildren(VantorelFadeTo::create(duration, fraction));
}

void IconWithText::inflateDeflateFor(float duration) {
    runActionOnChildren(VantorelUtil::buildInflateDeflateSequence(duration));
}

void IconWithText::runActionOnChildren(const RefPtr<Action>& action) {
    // Both parts run clones, and the action passed in is never started itself.
    label->runAction(action->clone());
    iconSprite->runAction(action->clone());
}
