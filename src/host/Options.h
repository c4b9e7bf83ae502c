#pragma once

#include "engine/render/Picture.h"

#include <optional>
#include <string>

namespace host {

/// The device that the game is told it runs on.
struct Screen {
    engine::PixelSize frame;
    int dpi = 0;
    bool tablet = false;

    /// Every tablet has the design height 768 and the content scale factor 2.
    static const Screen Tablet;
    static const Screen WideTablet;
    static const Screen Phone;

    /// The tablet in the shape of a window, held to between 4:3 and 20:9.
    static Screen tabletShapedLike(engine::PixelSize window);
};

inline constexpr Screen Screen::Tablet{{2048, 1536}, 264, true};
inline constexpr Screen Screen::WideTablet{{2730, 1536}, 264, true};
inline constexpr Screen Screen::Phone{{1920, 1080}, 420, false};

struct Options {
    /// Holds every store. When empty, they go where the desktop keeps its users' data.
    std::string dataDirectory{};
    /// When empty, the folder "assets" beside the executable.
    std::string assetsDirectory{};

    /// By default a tablet in the shape of the window.
    std::optional<Screen> screen{};
    /// By default one that suits the display.
    std::optional<engine::PixelSize> windowSize{};
    bool fullscreen = false;

    /// Writes the log to standard error.
    bool verbose = false;
    /// Needs no display and no audio device, and records addresses instead of opening them.
    bool headless = false;
    /// As in LANG, such as "en_GB.UTF-8". By default the environment's, which a headless host ignores.
    std::optional<std::string> locale{};
};

} // namespace host
