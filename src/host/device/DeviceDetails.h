#pragma once

namespace engine {
class View;
}

namespace host {

struct SystemLocale;

/// Offers the game what it asks about the app and the device. The methods must be withdrawn before the view goes.
void addDeviceMethods(engine::View& view, bool tablet, const SystemLocale& locale);

} // namespace host
