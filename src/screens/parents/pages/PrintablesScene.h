#pragma once

#include "shell/app/VantorelLayerBase.h"

namespace engine {
class Label;
class Widget;
} // namespace engine

class PrintablesLayer;

/// The printables page on a screen of its own, under a title and a close button.
class PrintablesScene : public VantorelLayerBase {
public:
    static engine::RefPtr<PrintablesScene> create();
    static engine::RefPtr<engine::Scene> scene(bool appsOnly);

    void onEnter() override;
    std::string className() const override { return "PrintablesScene"; }

    engine::RefPtr<PrintablesLayer> createPrintablesLayer() const;
    engine::RefPtr<engine::Button> createCloseButton();
    engine::RefPtr<engine::Label> createTitle() const;
    void onCloseClicked(engine::Widget& sender, engine::TouchPhase phase);

private:
    bool appsOnly = false;
};
