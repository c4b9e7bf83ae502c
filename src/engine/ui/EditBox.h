#pragma once

#include "engine/input/TextReceiver.h"
#include "engine/ui/Widget.h"

namespace engine {

class ColorLayer;
class Label;

/// One line of text over a nine-patch. A tap gives it the keyboard; a long text scrolls to keep the caret in view.
class EditBox : public Widget, private TextReceiver {
public:
    enum class InputMode { SingleLine, EmailAddress, PhoneNumber };

    static RefPtr<EditBox> create(Size size, const std::string& ninePatchFile);

    /// The background is stretched to the size; its tint is the box's.
    EditBox(Size size, RefPtr<Node> background);
    ~EditBox() override;

    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    const std::string& getText() const { return text; }
    /// Cut to the maximum length. The caret goes to the end.
    void setText(std::string_view typed);
    void setPlaceholder(const std::string& typed);
    /// For the text and the placeholder.
    void setFont(const std::string& fontName, float size);
    void setTextColor(Color textColor);
    void setTextCentred(bool inMiddle);
    /// In characters; 0 is no limit.
    void setMaxLength(std::size_t characters) { maxLength = characters; }
    std::size_t getMaxLength() const { return maxLength; }
    /// Which typed characters it takes: any, any but blanks, or digits.
    void setInputMode(InputMode mode) { inputMode = mode; }

    /// Hears the Enter key, which also closes the keyboard.
    void setReturnCallback(std::function<void()> callback) { returnCallback = std::move(callback); }

    void openKeyboard();
    virtual void closeKeyboard();
    bool hasKeyboard() const;

private:
    void onTouch(TouchPhase phase) override;
    void onTextTyped(std::string_view typed) override;
    void onKeyPressed(Key key) override;

    bool accepts(char byte) const;
    void insert(std::string_view typed);
    void erase(std::size_t from, std::size_t to);
    void moveCaret(std::size_t to);
    Rect getTextArea() const;
    void layOut();

    RefPtr<Node> background;
    RefPtr<Label> textLabel;
    RefPtr<Label> placeholderLabel;
    RefPtr<ColorLayer> caretBar;
    std::function<void()> returnCallback;
    std::string text;
    /// In bytes, always between two characters.
    std::size_t caret = 0;
    std::size_t maxLength = 0;
    InputMode inputMode = InputMode::SingleLine;
    bool centred = false;
};

} // namespace engine
