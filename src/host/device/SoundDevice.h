#pragma once

namespace host {

/// Opens the sound device, if there is one. On a machine without a sound card the sound libraries fill the terminal
/// with complaints, which are shown only when `verbose`.
void openSoundDevice(bool verbose);

} // namespace host
