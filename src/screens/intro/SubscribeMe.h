#pragma once

#include "shell/app/VantorelLayerBase.h"

#include <optional>

namespace engine {
class EditBox;
}

/// The widget for the parent's address: a field with a subscribe button and an offers check box, or, once the parent
/// has an address, that address with an unsubscribe button. Set it up before it enters the scene.
class SubscribeMe : public VantorelLayerBase {
public:
    /// Set by the widget's parent, whose plain `this` it may capture.
    using Handler = std::function<void()>;

    static engine::RefPtr<SubscribeMe> create();
    /// Where the first row begins. The node itself stays at its parent's origin.
    void initWithPosition(engine::Vec2 start) { origin = start; }

    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "SubscribeMe"; }
    bool touchBeganWithEvent(const engine::Touch& touch) override;

    /// Runs when the host has confirmed a registration.
    void setSubscribeHandler(Handler handler) { subscribeHandler = std::move(handler); }
    const Handler& getSubscribeHandler() const { return subscribeHandler; }
    /// With one, the widget shows a "maybe later" link.
    void setSkipHandler(Handler handler) { skipHandler = std::move(handler); }
    const Handler& getSkipHandler() const { return skipHandler; }
    void setRequireParentalGate(bool required) { requireParentalGate = required; }
    bool getRequireParentalGate() const { return requireParentalGate; }
    void setCustomButtonText(std::optional<std::string> text) { customButtonText = std::move(text); }
    const std::optional<std::string>& getCustomButtonText() const { return customButtonText; }

    /// Enter in the field subscribes nobody.
    void editBoxReturn() {}

private:
    // The controls (SubscribeMeLayout.cpp)

    void addContainer();
    /// Shows the controls that fit the parent's row in the database.
    void switchControls();
    void addEmailLabel(const std::string& email);
    void addEmailField();
    void addOffersRow();
    void addMaybeLaterLink();
    void addSubscribeMeButtonSel(const std::string& text, void (SubscribeMe::*selector)());
    /// Null while the address shows.
    engine::EditBox* getEmailField() const;
    bool wantsOffers() const;
    bool isOnMaybeLaterLink(engine::Vec2 worldPoint) const;

    // What they do (SubscribeMe.cpp)

    void onSubscribePressed();
    void onUnsubscribePressed();
    /// Answers whether the field holds an address.
    bool subscribeUser(engine::EditBox& field);
    void subscribeBehindGate(const std::string& email);
    void setCoveredByGate(bool covered);
    void actualSubscribeUser(const std::string& email);
    void onRegistrationConfirmed();

    engine::Vec2 origin;
    Handler subscribeHandler;
    Handler skipHandler;
    bool requireParentalGate = false;
    std::optional<std::string> customButtonText;
    engine::RefPtr<engine::Node> container;
};
