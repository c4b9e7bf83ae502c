#pragma once

#include "shell/app/VantorelLayerBase.h"

/// The contact tab: the e-mail subscription, a rate-us button and a link to the privacy policy. It asks for no gate
/// of its own, since the parents' area has one.
class ContactUsParentView : public VantorelLayerBase {
public:
    static engine::RefPtr<ContactUsParentView> create();
    /// Call it before the view enters.
    bool initWithBackgroundContentSize(engine::Size size);

    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "ContactUsParentView"; }
    bool touchBeganWithEvent(const engine::Touch& touch) override;

private:
    /// Answers the heading's left end.
    engine::Vec2 addTitle();
    void addRateUs();
    void addSubscribeMeView(engine::Vec2 headingStart);
    void addPrivacyPolicy();
    void onRateUsButtonClickedIsTouchStarted(bool touchStarted);
    static void onPrivacyPolicyButtonClicked();

    engine::Size backgroundContentSize;
};
