#pragma once

#include "shell/app/VantorelLayerBase.h"

/// The intro scene: the intro layer over Home's landscape, followed by Home itself.
class ConvertWebpToPng : public VantorelLayerBase {
public:
    static engine::RefPtr<ConvertWebpToPng> create();
    static engine::RefPtr<engine::Scene> scene();

    void onEnter() override;
    std::string className() const override { return "ConvertWebpToPng"; }

    /// The intro layer calls this when it ends.
    void onIntroLayerExit();
    /// Does nothing until the intro has ended.
    void moveToHome();

private:
    bool mayMoveToHome = false;
};
