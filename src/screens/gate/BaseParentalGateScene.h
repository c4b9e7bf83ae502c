#pragma once

#include "shell/app/VantorelLayerBase.h"

/// A check that a young child cannot pass by chance. It slides up over the scene, keeps every touch from what lies
/// beneath, reports its outcome once and removes itself. Screens open it with showParentalGate().
class BaseParentalGateScene : public VantorelLayerBase {
public:
    using SuccessCallback = std::function<void(const std::string& key)>;

    /// Call it before adding the gate to a scene. Any of the callbacks may be empty.
    void setupWithSuccessFailureOnBegin(const std::string& key, SuccessCallback success, std::function<void()> failure,
                                        std::function<void()> begin);
    const std::string& getParentalGateKey() const { return gateKey; }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "BaseParentalGateScene"; }
    void addBackground() override;

    /// The back button closes the gate, whether or not anybody is logged in.
    void onQuitClickedRef(engine::Node*) override { onQuitClickedCallback(); }
    void onQuitClickedCallback() override;
    bool isExitButtonHandled() override;

protected:
    void onSuccess();
    void reportSuccess() const;

private:
    std::function<void()> beginCallback;
    SuccessCallback successCallback;
    std::function<void()> failureCallback;
    std::string gateKey;
};
