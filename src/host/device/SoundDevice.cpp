/*
 * Opens the sound device, with standard error pointed at /dev/null for the length of the call
 * unless the caller wants to see it.
 */
#include "host/device/SoundDevice.h"

#include "engine/audio/Audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace host {
namespace {

// Swaps the descriptor itself, so it also silences C libraries, and every other thread of the
// process meanwhile.
class MutedStandardError {
public:
    MutedStandardError() {
        if (const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC); sink >= 0) {
            // Without a saved descriptor there would be no way back, so the output then stays as
            // it is.
            if (original >= 0)
                ::dup2(sink, STDERR_FILENO);
            ::close(sink);
        }
    }
    ~MutedStandardError() {
        if (original >= 0) {
            ::dup2(original, STDERR_FILENO);
            ::close(original);
        }
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    // Initialised before the constructor's body runs, so it still refers to the real standard
    // error.
    int original = ::dup(STDERR_FILENO);
};

} // namespace

void openSoundDevice(bool verbose) {
    std::optional<MutedStandardError> muted;
    if (!verbose)
        muted.emplace();
    engine::Audio::instance().openDevice();
}

} // namespace host
