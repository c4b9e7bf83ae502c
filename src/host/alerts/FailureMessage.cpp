#include "host/alerts/FailureMessage.h"

#include "data/DatabaseError.h"
#include "engine/io/TextParsing.h"
#include "host/Product.h"

#include <SDL.h>

namespace host {
namespace {

// Not in the text tables, which may be the very thing that is missing.
constexpr const char* CannotGoOn = " cannot go on. Please show this to a grown-up.";
constexpr const char* CannotSave = " cannot save, so it has to close. Please show this to a grown-up.\n\n"
                                   "The disk may be full or write-protected. What was saved before is safe.";

/// The desktop's box breaks no lines, and would grow wider than the screen.
std::string wrapped(std::string_view text) {
    constexpr std::size_t Columns = 76;
    std::string lines;
    std::size_t lineStart = 0;
    for (const std::string_view word : engine::split(text, ' ')) {
        if (lines.size() > lineStart && lines.size() - lineStart + word.size() >= Columns) {
            lines += '\n';
            lineStart = lines.size();
        } else if (!lines.empty()) {
            lines += ' ';
        }
        lines += word;
    }
    return lines;
}

/// A run that was told to draw elsewhere has nobody to close a box, even if a desktop could be found.
bool isMeantForDesktop() {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    return !driver || SDL_strstr(driver, "x11") || SDL_strstr(driver, "wayland");
}

bool hasDesktop() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

} // namespace

std::string explainFailure(const std::exception& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    const char* words = database && database->isDiskFailure() ? CannotSave : CannotGoOn;
    return ProductName + std::string(words) + "\n\n" + wrapped(error.what());
}

void showFailure(const std::exception& error) {
    if (hasDesktop() && isMeantForDesktop())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ProductName, explainFailure(error).c_str(), nullptr);
}

} // namespace host
