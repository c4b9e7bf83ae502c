#pragma once

#include "engine/ui/Widget.h"
#include "host/alerts/AlertStyle.h"

namespace engine {
class Label;
}

namespace host {

/// A button of an alert. It sinks while it is pressed.
class AlertButton : public engine::Widget {
public:
    AlertButton(const std::string& text, engine::Size size, style::Shades shades);

private:
    void onTouch(engine::TouchPhase phase) override;
    void redraw();

    style::Shades shades;
    engine::RefPtr<engine::DrawNode> slab;
    engine::RefPtr<engine::Label> caption;
};

} // namespace host
