#pragma once

#include "screens/intro/EmailCapture.h"
#include "screens/intro/EmailCaptureStrategy.h"
#include "shell/app/VantorelLayerBase.h"

/// A full-screen page that explains the progress reports and asks for the parent's address. It is done when the parent
/// has subscribed or chosen "maybe later"; removing it is up to its owner.
class EmailCaptureLayer : public VantorelLayerBase, public EmailCapture {
public:
    static engine::RefPtr<EmailCaptureLayer> create(engine::RefPtr<EmailCaptureStrategy> strategy);

    explicit EmailCaptureLayer(engine::RefPtr<EmailCaptureStrategy> pageStrategy);

    bool init() override;
    void onEnter() override;
    /// Drops the done target and the strategy.
    void onExit() override;
    std::string className() const override { return "EmailCaptureLayer"; }
    void setTouchEnabled(bool enabled) { setUserInteractionEnabled(enabled); }

    /// The target is not kept alive, and nothing is called without it: the selector may capture its plain `this`.
    void setDoneTarget(engine::RefCounted* target) { doneTarget = target; }
    engine::RefCounted* getDoneTarget() const { return doneTarget.get(); }
    void setDoneSelector(std::function<void()> selector) { doneSelector = std::move(selector); }
    const std::function<void()>& getDoneSelector() const { return doneSelector; }
    void setStrategy(engine::RefPtr<EmailCaptureStrategy> value) { strategy = std::move(value); }
    EmailCaptureStrategy* getStrategy() const { return strategy.get(); }

    // Here the field is an ordinary node.
    void onShowNativeControls() override {}
    void onHideNativeControls() override {}
    void removeUIViewControls() override {}

private:
    void setupBackground();
    void addText(const std::string& key, float fontSize, float heightShare, int textTag);
    void onInitializeHeader();
    void addSubscribeMe();

    void onSubscribed();
    void onSkipped();
    void onDone();

    std::function<void()> doneSelector;
    engine::WeakPtr<engine::RefCounted> doneTarget;
    engine::RefPtr<EmailCaptureStrategy> strategy;
};
