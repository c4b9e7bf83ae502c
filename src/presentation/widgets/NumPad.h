#pragma once

#include "shell/app/VantorelLayerBase.h"

namespace engine {
class EditBox;
}

/// Ten digit keys and a delete key that edit the number in an edit box. The keys act while the pad's user interaction
/// is on. Its origin is the centre of the empty place left of the 0; keys are named "key_0" to "key_9", "key_delete".
class NumPad : public VantorelLayerBase {
public:
    using NumberListener = std::function<void(int)>;

    static engine::RefPtr<NumPad> create();

    bool init() override;
    std::string className() const override { return "NumPad"; }

    /// The box takes one digit fewer than its maximum length.
    void setEditBox(engine::EditBox* box) { setNumberEditBox(box); }
    void setNumberEditBox(engine::EditBox* box);
    engine::EditBox* getNumberEditBox() const { return numberEditBox.get(); }

    /// Gets the digit of every digit key, whether or not the box took it.
    void setNumberPressedListener(NumberListener listener) { numberPressedListener = std::move(listener); }
    /// Gets the box's new value.
    void setNumberChangedListener(NumberListener listener) { numberChangedListener = std::move(listener); }
    void setNumberDeletedListener(std::function<void()> listener) { numberDeletedListener = std::move(listener); }

private:
    void addKey(const std::string& keyName, int imageNumber, int column, int row, std::function<void()> onReleased);
    void onNumberKeyPressed(int digit);
    void onDeleteKeyPressed();
    void showNumber(int number);

    engine::RefPtr<engine::EditBox> numberEditBox;
    NumberListener numberPressedListener;
    NumberListener numberChangedListener;
    std::function<void()> numberDeletedListener;
};
