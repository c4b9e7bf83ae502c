#pragma once

#include "engine/scene/RadialGradientLayer.h"

#include <functional>
#include <string>

namespace UICustom {

/// The dimming layer beneath a popup. It fades in by itself, swallows every touch, and closes at a touch outside the
/// card, if it has one.
class PopupDelegates : public engine::RadialGradientLayer {
public:
    using Callback = std::function<void()>;

    static engine::RefPtr<PopupDelegates> create();
    bool init() override;

    void show(bool animated);
    /// Removes the layer; only the first call counts. `callCallback` runs the close callback first.
    void dismiss(bool animated, bool callCallback);

    /// The address that a touch on the message opens; empty for none.
    void setOnClickURL(std::string url) { onClickURL = std::move(url); }

protected:
    bool isDismissed() const { return dismissed; }

    Callback closeCallback;

private:
    void setUpTouches();
    void onTouched(engine::Vec2 point);

    std::string onClickURL;
    bool dismissed = false;
};

} // namespace UICustom
