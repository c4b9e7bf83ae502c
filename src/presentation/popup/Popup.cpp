/*
 * Builds a modal message card in the middle of the window, over the dimming layer it inherits
 * from. Both shorter factories end in the create() that takes a label, where the label's size
 * fixes the card's size and how low the OK button sits. The address and the close callback are
 * only stored here; the base class acts on them when the layer is touched or dismissed. The order
 * in which children are added does not matter, since z-orders stack them: card, button, message.
 */
#include "presentation/popup/Popup.h"

#include "engine/core/Controller.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "presentation/popup/PopupAssets.h"
#include "shell/localisation/FontUtil.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace UICustom {
namespace {

constexpr Color CardColour{210, 210, 210};
constexpr float TitleFontSize = 30;
constexpr float CardMargin = 12.5f;
/// What the card's height exceeds its tinted part's by; the title lies half of this below the top.
constexpr float TitleRoom = 100;

constexpr int ButtonZOrder = 2;
constexpr int MessageZOrder = 3;

RefPtr<Label> createLabel(const std::string& text, float fontSize) {
    return Label::create(text, FontUtil::getMPLUSRounded1cExtraBold(), fontSize);
}

RefPtr<Label> createMessageLabel(const std::string& message) {
    const Size window = controller().getWindowSize();
    auto label = createLabel(message, VantorelUtil::isTablet() ? 18 : 15);
    label->setDimensions(window / 1.2f);
    label->setVerticalAlignment(VerticalAlignment::Center);
    label->setTextColor(Color::Black);
    // Moves the text towards the middle of the tinted part, which lies 37.5 below the card's: for
    // a card of height H, 12.5 + (H - 100) / 2 is H / 2 - 37.5.
    label->setPosition(window.centre() - Vec2(0, 25));
    label->setName(IMAGEPATH::MESSAGE);
    return label;
}

} // namespace

RefPtr<Popup> Popup::create(const std::string& title, const std::string& message, const std::string& okText,
                            const std::string& url, Callback onYes, Callback onClose) {
    return create(title, message, okText, url, std::move(onYes), std::move(onClose), createMessageLabel(message),
                  CardColour);
}

RefPtr<Popup> Popup::createAsConfirmDialogue(const std::string& title, const std::string& message,
                                             const std::string& okText, const std::string& url, Callback onYes,
                                             Callback onClose) {
    return create(title, message, okText, url, std::move(onYes), std::move(onClose));
}

// A label of the caller's keeps its own position and name, so a touch on it opens `url` only if it
// is named IMAGEPATH::MESSAGE. Without a label the result is null.
RefPtr<Popup> Popup::create(const std::string& title, const std::string&, const std::string& okText,
                            const std::string& url, Callback onYes, Callback onClose, const RefPtr<Label>& label,
                            Color colour) {
    auto popup = makeNode<Popup>();
    if (!popup || !label)
        return nullptr;
    popup->closeCallback = std::move(onClose);
    if (onYes)
        popup->addOkButton(okText, label->getContentSize().height, std::move(onYes));
    popup->addChild(label, MessageZOrder);
    popup->initBg(label->getContentSize(), title, colour);
    popup->setOnClickURL(url);
    return popup;
}

void Popup::addOkButton(const std::string& text, float messageHeight, Callback onYes) {
    const Size window = controller().getWindowSize();
    const auto button = Button::create(IMAGEPATH::OK_BUTTON);
    button->setName("ok");
    button->setTitleLabel(createLabel(text, TitleFontSize));
    scaleToWidth(*button, window.width / 3.2f);
    // The card reaches 0.55 of the message's height below the centre, and the button's place is 1
    // / 2.2 of it, so it stays just inside the bottom edge: for a height of 220, 100 out of 121.
    button->setPosition(window.centre() - Vec2(0, messageHeight / 2.2f));
    // Taps during the fade-out are ignored, so `onYes` runs once at most.
    button->setClickCallback([this, onYes = std::move(onYes)](Widget&) {
        if (isDismissed())
            return;
        onYes();
        dismiss(true, false);
    });
    addChild(button, ButtonZOrder);
}

void Popup::initBg(Size messageSize, const std::string& title, Color colour) {
    // A message of 400 by 200 gives a card of 440 by 220 and a tinted part of 415 by 120. The
    // message must be higher than about 91, or TitleRoom uses up the whole card.
    const Size size = messageSize * 1.1f;
    const auto card = ImageView::create(IMAGEPATH::BACKGROUND_IMAGE);
    card->setContentSize(size);
    card->setPosition(controller().getWindowSize().centre());
    addChild(card, 0, IMAGEPATH::BACKGROUND);

    const auto tinted = ImageView::create(IMAGEPATH::BACKGROUND_IMAGE);
    tinted->setColor(colour);
    tinted->setAnchorPoint(anchor::BottomLeft);
    tinted->setPosition({CardMargin, CardMargin});
    tinted->setContentSize({size.width - 2 * CardMargin, size.height - TitleRoom});
    card->addChild(tinted);

    const auto heading = createLabel(title, TitleFontSize);
    heading->setTextColor(Color::Black);
    heading->enableOutline(Color::White, 1);
    heading->enableShadow(Color::White, {0, -1});
    heading->setPosition({size.width / 2, size.height - TitleRoom / 2});
    card->addChild(heading);
}

} // namespace UICustom
