#pragma once

#include "presentation/popup/PopupDelegates.h"

namespace engine {
class Label;
}

namespace UICustom {

/// A modal card with a title and a message. Add it to the scene.
class Popup : public PopupDelegates {
public:
    /// There is an OK button only with `onYes`; it closes the popup without `onClose`. Both may be empty, as may `url`.
    static engine::RefPtr<Popup> create(const std::string& title, const std::string& message, const std::string& okText,
                                        const std::string& url, Callback onYes, Callback onClose);
    static engine::RefPtr<Popup> createAsConfirmDialogue(const std::string& title, const std::string& message,
                                                         const std::string& okText, const std::string& url,
                                                         Callback onYes, Callback onClose);
    /// With a label of the caller's, which is shown in place of `message` and decides the card's size.
    static engine::RefPtr<Popup> create(const std::string& title, const std::string& message, const std::string& okText,
                                        const std::string& url, Callback onYes, Callback onClose,
                                        const engine::RefPtr<engine::Label>& label, engine::Color colour);

private:
    void addOkButton(const std::string& text, float messageHeight, Callback onYes);
    void initBg(engine::Size messageSize, const std::string& title, engine::Color colour);
};

} // namespace UICustom
