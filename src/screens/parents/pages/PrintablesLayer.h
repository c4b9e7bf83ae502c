#pragma once

#include "shell/app/VantorelLayerBase.h"

/// The page of the printables host on which a parent picks worksheets.
class PrintablesLayer : public VantorelLayerBase {
public:
    static engine::RefPtr<PrintablesLayer> create();

    /// Call it before the layer enters.
    bool initWithBackgroundContentSize(engine::Size size, bool onlyApps);

    void onEnter() override;
    std::string className() const override { return "PrintablesLayer"; }

    void addPrintablesWebPage();

private:
    /// Holds the access token, so it must stay out of the log.
    std::string buildAddress() const;
    void onPageFailed();

    engine::Size pageSize;
    bool appsOnly = false;
};
