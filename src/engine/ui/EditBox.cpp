/*
 * Edits a single line of UTF-8 text held as a string and a caret in bytes. Typed text is filtered
 * by the input mode and then cut to the length limit in insert, while keys move the caret or
 * erase. Edits end in moveCaret, and that calls layOut, which derives the label, scroll position,
 * placeholder and caret blink from the current state. The input dispatcher's text receiver is the
 * only record of who has the keyboard, so code that changes it must lay out again.
 */
#include "engine/ui/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/core/Utf8.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NinePatchSprite.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* DefaultFont = "Arial";
constexpr Color PlaceholderColor{128, 120, 145};
constexpr float CaretWidth = 2;
constexpr float BlinkSeconds = 0.5f;
// As shares of the box's height.
constexpr float DefaultFontSize = 0.5f;
constexpr float SidePadding = 0.3f;
constexpr float CaretHeight = 0.55f;

} // namespace

RefPtr<EditBox> EditBox::create(Size size, const std::string& ninePatchFile) {
    return makeNode<EditBox>(size, NinePatchSprite::create(ninePatchFile));
}

EditBox::EditBox(Size size, RefPtr<Node> picture)
    : background(std::move(picture)),
      textLabel(Label::create("", DefaultFont, size.height * DefaultFontSize)),
      placeholderLabel(Label::create("", DefaultFont, size.height * DefaultFontSize)),
      caretBar(ColorLayer::create(Color::Black, {CaretWidth, size.height * CaretHeight})) {
    Widget::setContentSize(size);
    background->setContentSize(size);
    background->setAnchorPoint(anchor::BottomLeft);
    textLabel->setTextColor(Color::Black);
    placeholderLabel->setTextColor(PlaceholderColor);
    // Anchored at the left middle, a part's position is where its left edge starts, which is what
    // layOut calculates.
    for (const auto& part : Children{textLabel, placeholderLabel, caretBar}) {
        part->setAnchorPoint(anchor::Left);
        addChild(part);
    }
    setTouchEnabled(true);
    layOut();
}

// The check keeps a box that is being destroyed from closing the keyboard of another one.
EditBox::~EditBox() {
    if (hasKeyboard())
        controller().getInput().setTextReceiver(nullptr);
}

void EditBox::onExit() {
    Widget::onExit();
    closeKeyboard();
}

// Goes straight to insert, so the length limit applies here but the input mode's filter does not.
// Text and caret are reset first, so the old text uses up none of the limit.
void EditBox::setText(std::string_view typed) {
    text.clear();
    caret = 0;
    insert(typed);
}

void EditBox::setPlaceholder(const std::string& typed) {
    placeholderLabel->setString(typed);
    layOut();
}

void EditBox::setFont(const std::string& fontName, float size) {
    for (const auto& label : {textLabel, placeholderLabel}) {
        label->setFontName(fontName);
        label->setFontSize(size);
    }
    layOut();
}

void EditBox::setTextColor(Color textColor) {
    textLabel->setTextColor(textColor);
    caretBar->setColor(textColor);
}

void EditBox::setTextCentred(bool inMiddle) {
    centred = inMiddle;
    layOut();
}

void EditBox::openKeyboard() {
    if (!isRunning())
        return;
    controller().getInput().setTextReceiver(this);
    layOut();
}

void EditBox::closeKeyboard() {
    if (hasKeyboard())
        controller().getInput().setTextReceiver(nullptr);
    layOut();
}

bool EditBox::hasKeyboard() const {
    return controller().getInput().getTextReceiver() == this;
}

void EditBox::onTouch(TouchPhase phase) {
    if (phase == TouchPhase::Ended)
        openKeyboard();
}

void EditBox::onTextTyped(std::string_view typed) {
    std::string accepted(typed);
    std::erase_if(accepted, [this](char byte) { return !accepts(byte); });
    insert(accepted);
}

// Judges single bytes, yet keeps longer UTF-8 characters whole: their bytes are all 128 or more,
// so they pass both blank tests and fail the digit test. Without the unsigned cast they would be
// negative where char is signed, and be dropped.
bool EditBox::accepts(char byte) const {
    const auto code = static_cast<unsigned char>(byte);
    if (inputMode == InputMode::PhoneNumber)
        return code >= '0' && code <= '9';
    return inputMode == InputMode::EmailAddress ? code > ' ' : code >= ' ';
}

void EditBox::onKeyPressed(Key key) {
    // Holds the box through the return callback, which may release the last other reference to it.
    const RefPtr<EditBox> self = this;
    switch (key) {
    case Key::Backspace:
        return erase(utf8::previousCharacter(text, caret), caret);
    case Key::Delete:
        return erase(caret, utf8::nextCharacter(text, caret));
    case Key::Left:
        return moveCaret(utf8::previousCharacter(text, caret));
    case Key::Right:
        return moveCaret(utf8::nextCharacter(text, caret));
    case Key::Home:
        return moveCaret(0);
    case Key::End:
        return moveCaret(text.size());
    case Key::Enter:
        closeKeyboard();
        if (returnCallback)
            returnCallback();
        return;
    default:
        return;
    }
}

void EditBox::insert(std::string_view typed) {
    // Steps over one typed character for each free place. With a limit of 5 and 3 characters
    // present, "abcd" is cut to "ab"; when the text is already full, nothing is inserted.
    if (maxLength > 0) {
        std::size_t fitting = 0;
        for (std::size_t length = std::ranges::count_if(text, utf8::startsCharacter); length < maxLength; ++length)
            fitting = utf8::nextCharacter(typed, fitting);
        typed = typed.substr(0, fitting);
    }
    text.insert(caret, typed);
    moveCaret(caret + typed.size());
}

void EditBox::erase(std::size_t from, std::size_t to) {
    text.erase(from, to - from);
    moveCaret(from);
}

void EditBox::moveCaret(std::size_t to) {
    caret = to;
    layOut();
}

Rect EditBox::getTextArea() const {
    const Size size = getContentSize();
    // A negative expansion insets the sides: a box 40 high has a padding of 12.
    return Rect{{}, size}.expanded(-size.height * SidePadding, 0);
}

void EditBox::layOut() {
    // The label measures the text before the caret first, then gets the whole text back, so the
    // order matters.
    textLabel->setString(text.substr(0, caret));
    const float beforeCaret = caret > 0 ? textLabel->getContentSize().width : 0;
    textLabel->setString(text);

    const Rect area = getTextArea();
    const auto placeFor = [&](const Label& label) {
        const float spare = area.size.width - label.getContentSize().width;
        // Centred text that is wider than the area starts at the left edge, since the spare width
        // is then negative.
        return Vec2{area.minX() + (centred ? std::max(spare / 2, 0.f) : 0), area.centre().y};
    };
    Vec2 start = placeFor(*textLabel);
    // Shifts a long text left until the caret fits. In a box of 200 by 40 the area ends at 188, so
    // with 250 points before the caret the text starts at 188 - 2 - 250 = -64.
    start.x = std::min(start.x, area.maxX() - CaretWidth - beforeCaret);
    textLabel->setPosition(start);
    placeholderLabel->setPosition(placeFor(*placeholderLabel));
    placeholderLabel->setVisible(text.empty());

    caretBar->setPosition(start + Vec2{beforeCaret, 0});
    // Blinking starts over at each layout. Stopping the old action prevents several from running
    // at once, and it may have stopped while hidden, so the bar is shown again.
    caretBar->stopAllActions();
    caretBar->setVisible(true);
    if (hasKeyboard())
        caretBar->runAction(act::repeatForever(
            act::sequence({act::delay(BlinkSeconds), act::hide(), act::delay(BlinkSeconds), act::show()})));
}

void EditBox::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible())
        return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    // The background is drawn before the clip is pushed, since the text area is narrower than the
    // box.
    drawPart(background.get(), renderer, toWorld);
    renderer.pushClip(toWorld.apply(getTextArea()));
    // The blink controls the caret's visible flag, so a box without the keyboard skips the caret
    // here instead.
    for (const auto& child : getChildren())
        if (child != caretBar || hasKeyboard())
            child->visit(renderer, toWorld);
    renderer.popClip();
}

} // namespace engine
