#pragma once

#include "presentation/widgets/IconWithText.h"
#include "shell/app/VantorelLayerBase.h"

/// The support tab: where to write for help, and a button that copies the device details for the message.
class FeedbackParentView : public VantorelLayerBase {
public:
    static engine::RefPtr<FeedbackParentView> create();
    /// Call it before the view enters.
    bool initWithBackgroundContentSize(engine::Size size);

    void onEnter() override;
    std::string className() const override { return "FeedbackParentView"; }

    static std::string getDeviceDetails();
    static void onCopyToClipboardIsTouchStarted(bool touchStarted);
    /// Opens the mail app on a support request. This edition has no button for it.
    static void onWriteToUsIsTouchStarted(bool touchStarted);

private:
    void addTitle();
    void addButtons();
    void addButtonWithImageWithSelectorXMargin(const std::string& textKey, const std::string& imageName,
                                               IconWithText::ToggleSelector selector, float xMargin);

    engine::Size backgroundContentSize;
};

/// Writes every byte but letters, digits and "-._~" as "%" and two lower-case hexadecimal digits.
std::string percentEncode(std::string_view text);
