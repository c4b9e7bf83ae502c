/*
 * Builds a tile out of nested buttons: the tile's own picture, a face with an outlined label, and
 * a delete badge at the corner. `backgroundFrame` gives the width to which the tile is scaled and
 * from which label scales are reckoned, so it must be set before those calls. The delete callback
 * is kept in the tile and runs only while its target lives.
 */
#include "presentation/widgets/CustomUIButton.h"

#include "engine/core/Controller.h"
#include "engine/core/Utf8.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelColor.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto DeleteBadgeImage = "Assets/image/vantorel/allWorlds/button/close.png";
constexpr float OutlineWidth = 2;
/// A share of the tile's width, which keeps a long text clear of the rounded ends.
constexpr float WidestLabel = 0.84f;

} // namespace

RefPtr<CustomUIButton> CustomUIButton::create(const std::string& frameName) {
    auto tile = makeNode<CustomUIButton>();
    tile->loadPictures(frameName, frameName, PictureSource::Frame);
    return tile;
}

bool CustomUIButton::init(const std::string& path) {
    loadPictures(path, "", PictureSource::File);
    localUserData.reset();
    return true;
}

void CustomUIButton::setBackgroundImageForState(const std::string& image, const std::string& text,
                                                const std::string& font, int fontSize, const VantorelColor& textColour,
                                                const VantorelColor& outlineColour, Vec2 labelOffset,
                                                TouchCallback callback) {
    scaleToWidth(*this, backgroundFrame.size.width);

    const auto face = Button::createWithFrames(image, image);
    face->setPosition(getContentSize().centre());

    const auto label = Label::create(text, font, static_cast<float>(fontSize));
    label->setPosition(face->getContentSize().centre() + labelOffset);
    label->setTextColor(textColour.getColor4B());
    label->enableOutline(outlineColour.getColor4B(), OutlineWidth);
    // A face 200 wide leaves the label 168.
    shrinkToWidth(*label, face->getContentSize().width * WidestLabel);
    face->addChild(label);

    // With this off on both the face and the tile, a touch can also reach what lies behind them.
    face->setSwallowTouches(false);
    face->setTouchCallback(std::move(callback));
    addChild(face);
    setSwallowTouches(false);
}

float CustomUIButton::computeLabelScale(const Label& label, int fontSize) const {
    // Counts characters, not bytes, and takes each to be as wide as the font size. With a frame
    // 180 wide and a font size of 20, 12 characters give 162 / 240 = 0.675; 5 give 1.62, which is
    // cut to 1 so that a short text is not enlarged.
    const auto roughWidth = static_cast<float>(fontSize) * static_cast<float>(utf8::decode(label.getString()).size());
    return std::min(ratio(backgroundFrame.size.width * 0.9f, roughWidth), 1.f);
}

void CustomUIButton::addDeleteButtonWithCallBackTargetWithCallBackSelectorSize(RefCounted* target,
                                                                               DeleteSelector selector, float size) {
    const auto badge = Button::create(DeleteBadgeImage);
    badge->setName("delete");
    badge->setContentSize({size, size});
    scaleToWidth(*badge, controller().getWindowSize().width / 10 / controller().getContentScaleFactor());
    badge->setClickCallback([this](Widget&) { deleteClicked(); });
    // Uses the tile's own content size, so its picture must be loaded first. A `size` of 40 puts
    // the badge 10 below the top right corner.
    badge->setPosition(getContentSize().at(anchor::TopRight) - Vec2{0, size / 4});

    // The tile has room for one target and selector, so a later call replaces them for earlier
    // badges too.
    callBackTarget = target;
    callBackSelector = std::move(selector);
    addChild(badge);
}

void CustomUIButton::deleteClicked() {
    // Keeps the target alive during the call; if it is already gone, there is neither a sound nor
    // a call.
    const auto target = callBackTarget.lock();
    if (!target || !callBackSelector)
        return;
    VantorelUtil::getSharedInstance()->playBleep();
    callBackSelector(*this);
}
