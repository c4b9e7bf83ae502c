/*
 * Supplies the purpose text of the intro's email page and keeps the inherited parental gate and
 * usual button text.
 */
#pragma once

#include "screens/intro/EmailCaptureStrategy.h"

/// The wording of the first-launch intro.
class OnboardingEmailCaptureStrategy : public EmailCaptureStrategy {
public:
    std::string className() const override { return "OnboardingEmailCaptureStrategy"; }
    std::string getPurposeText() const override {
        return "As your kids play numbers, you will get regular progress reports (coming soon)";
    }
};
