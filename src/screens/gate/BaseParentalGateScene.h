#pragma once

#include "shell/app/VantorelLayerBase.h"

#include <functional>
#include <string>

/// A check that a young child cannot pass by chance. It slides up over its parent, switches off every touch beneath
/// it, and removes itself when it has been passed or left.
///
/// Take one from `ServerSettings::buildDefaultParentalGate`, set it up, and add it at `ParentalGateZOrder`.
class BaseParentalGateScene : public VantorelLayerBase {
public:
    /// `success` gets the key back; `begin` is called when the gate enters the scene. Any callback may be empty.
    void setupWithSuccessFailureOnBegin(std::string key, std::function<void(const std::string&)> success,
                                        std::function<void()> failure, std::function<void()> begin);
    const std::string& getParentalGateKey() const { return gateKey; }

    /// Lets the user through.
    void onSuccess();

    void onEnter() override;
    void onExit() override;
    void addBackground() override;
    bool isExitButtonHandled() override;
    void onQuitClickedCallback() override;
    std::string className() const override { return "BaseParentalGateScene"; }

private:
    std::function<void()> beginCallback;
    std::function<void(const std::string&)> successCallback;
    std::function<void()> failureCallback;
    std::string gateKey;
};
