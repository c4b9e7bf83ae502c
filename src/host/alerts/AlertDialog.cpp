/*
 * Builds a modal alert: a dimmed layer over the window with a card of wrapped text and one button
 * for each choice. init() lays everything out, and the input hooks for keys are held only between
 * onEnter() and onExit(). A button or the Back key passes the choice's report to the handler given
 * at construction. The dialog does not remove itself here, so closing it is left to others.
 */
#include "host/alerts/AlertDialog.h"

#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NinePatchSprite.h"
#include "engine/ui/Button.h"
#include "shell/SharedConstants.h"

#include <limits>

using namespace engine;

namespace host {
namespace {

constexpr const char* CardPicture = "host/alert_card.png";
constexpr const char* MainButtonPicture = "host/alert_main_button.png";
constexpr const char* OtherButtonPicture = "host/alert_other_button.png";

constexpr Color Plum{0x2E, 0x1F, 0x47};
constexpr Color Indigo{0x4A, 0x3F, 0x8F};
constexpr std::uint8_t DimmerOpacity = 170;
constexpr float CardWidth = 640;
/// The dark strip at the foot of each picture; what is centred on a picture is centred above it.
constexpr float LipHeight = 8;
constexpr float Padding = 40;
constexpr float InnerWidth = CardWidth - 2 * Padding;
constexpr float TitleSize = 44;
constexpr float MessageSize = 27;
constexpr float TitleGap = 14;
constexpr float MessageGap = 30;
constexpr Size LargestButton{250, 76};
constexpr float ButtonGap = 20;
constexpr float CaptionSize = 28;
constexpr float CaptionOutline = 2;
constexpr float CaptionMargin = 16;
constexpr float LargestShareOfWindow = 0.92f;
// No other priority can be a lower number than this.
constexpr int FirstToHearKeys = std::numeric_limits<int>::min();

/// Puts centred, wrapped text on the card with its foot at `y`, and answers where its top is.
float addParagraph(Node& card, float y, const std::string& text, const char* font, float size, Color color) {
    // The height of 0 leaves the label to grow with its wrapped lines, and the caller stacks the
    // next item on the top that is returned.
    auto label = Label::create(text, font, size, {InnerWidth, 0}, HorizontalAlignment::Center);
    label->setTextColor(color);
    label->setAnchorPoint(anchor::Bottom);
    label->setPosition({CardWidth / 2, y});
    card.addChild(label);
    return y + label->getContentSize().height;
}

RefPtr<Button> createButton(const char* picture, const std::string& text, Size size) {
    auto button = Button::create(picture);
    button->setNinePatchEnabled(true);
    button->setContentSize(size);
    button->setAnchorPoint(anchor::BottomLeft);

    auto caption = Label::create(text, SharedConstants::Font::LatoBold, CaptionSize);
    caption->enableOutline(Plum, CaptionOutline);
    caption->setScale(std::min(1.f, ratio(size.width - 2 * CaptionMargin, caption->getContentSize().width)));
    button->setTitleLabel(caption);
    // Half the lip's height lifts the caption to the middle of the part above the lip: on a button
    // 76 high it sits at 42, halfway between 8 and 76.
    caption->setPosition(size.centre() + Vec2{0, LipHeight / 2});
    return button;
}

} // namespace

std::string AlertDialog::buttonName(std::size_t index) {
    return "alertButton" + std::to_string(index + 1);
}

AlertDialog::AlertDialog(Alert alert, ChoiceHandler onChosen)
    : alert(std::move(alert)), onChosen(std::move(onChosen)) {}

bool AlertDialog::init() {
    const Size window = controller().getWindowSize();
    setName(Name);
    setContentSize(window);
    addChild(ColorLayer::create(Plum.withAlpha(DimmerOpacity)));

    const RefPtr<Node> card = buildCard();
    card->setAnchorPoint(anchor::Middle);
    card->setPosition(window.centre());
    // A long message can make the card taller than the window, so it is scaled down to 92% of the
    // window's height. In a window 768 high, a card of 800 gets a scale of about 0.88. Smaller
    // cards keep their size.
    card->setScale(std::min(1.f, window.height * LargestShareOfWindow / card->getContentSize().height));
    addChild(card);

    swallowTouches();
    return true;
}

void AlertDialog::onEnter() {
    Node::onEnter();
    // Both this and the key listener must be undone in onExit(), or typing would stay suspended
    // after the alert has gone.
    controller().getInput().setTypingSuspended(true);
    controller().getInput().addKeyListener(this, FirstToHearKeys, [this](Key key) {
        // Back counts as the last choice, the one that backs out. The list must not be empty,
        // since back() has no meaning then.
        if (key == Key::Back)
            onChosen(alert.choices.back().report);
        // Answers true for every key, not just for Back.
        return true;
    });
}

void AlertDialog::onExit() {
    Node::onExit();
    controller().getInput().setTypingSuspended(false);
    controller().getInput().removeKeyListeners(this);
}

// Stacks the card from the bottom up, because the height of the text is known only once its labels
// exist. The text starts at 40 + 76 + 30 = 146, above the buttons, and an empty message or title
// takes no room.
RefPtr<Node> AlertDialog::buildCard() {
    auto card = NinePatchSprite::create(CardPicture);
    addButtons(*card);

    float y = Padding + LargestButton.height + MessageGap;
    if (!alert.message.empty())
        y = addParagraph(*card, y, alert.message, SharedConstants::Font::LatoRegular, MessageSize, Plum) + TitleGap;
    if (!alert.title.empty())
        y = addParagraph(*card, y, alert.title, SharedConstants::Font::FontdinerSwanky, TitleSize, Indigo);

    // The size can come last because the children are placed by CardWidth and by distances from
    // the foot, not by the card's own size.
    card->setContentSize({CardWidth, y + Padding - LipHeight});
    return card;
}

// Buttons keep their full width until the row gets too tight. Two of them are 250 wide and start
// at x = 60; three share the inner 560 less two gaps, so each is about 173 wide and the row starts
// at 40. There must be at least one choice, since the width is divided by their number.
void AlertDialog::addButtons(Node& card) {
    const auto count = static_cast<float>(alert.choices.size());
    const float gaps = (count - 1) * ButtonGap;
    const Size size{std::min(LargestButton.width, (InnerWidth - gaps) / count), LargestButton.height};

    Vec2 position{(CardWidth - count * size.width - gaps) / 2, Padding};
    for (std::size_t index = 0; index < alert.choices.size(); ++index) {
        const Alert::Choice& choice = alert.choices[index];
        auto button = createButton(index == 0 ? MainButtonPicture : OtherButtonPicture, choice.text, size);
        button->setName(buttonName(index));
        button->setPosition(position);
        // The report is copied into the callback, so a click does not need to look up the choice
        // again.
        button->setClickCallback([this, report = choice.report](Widget&) { onChosen(report); });
        card.addChild(button);
        position.x += size.width + ButtonGap;
    }
}

// Claims each touch and wheel movement that reaches this listener, wherever it lands, so that the
// scene below does not react while the alert is up.
void AlertDialog::swallowTouches() {
    auto listener = TouchListener::create();
    listener->swallows = true;
    listener->onBegan = [](const Touch&) { return true; };
    listener->onWheel = [](Vec2, float) { return true; };
    controller().getInput().addTouchListener(listener, this);
}

} // namespace host
