#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// The desktop window and its SDL renderer: OpenGL where that works, else software. SDL's own variables choose
/// otherwise (SDL_RENDER_DRIVER=software, SDL_VIDEODRIVER=offscreen). One at a time, on the main thread.
class Window {
public:
    struct Options {
        std::string title;
        /// Empty: a comfortable size for the desktop.
        PixelSize size{};
        bool fullscreen = false;
    };
    /// Its text is one line for the user.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws Error if there is no display. From here on SIGTERM and SIGINT ask the main loop to end.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// What the options came to: the desktop's size for full screen.
    PixelSize getStartSize() const { return startSize; }
    /// The real pixels that there are to draw on now.
    PixelSize getPixelSize() const;
    /// The same area in the units of mouse positions, which a dense display makes larger than pixels.
    PixelSize getPointerSize() const;
    /// "opengl" or "software", for instance.
    std::string getRendererName() const;

    /// The path goes through the file search paths.
    void setIcon(const std::string& picturePath);
    void toggleFullscreen();
    void minimize();

    SDL_Renderer& getRenderer() const { return *renderer; }

private:
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
    };

    VideoSubsystem video;
    PixelSize startSize;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

} // namespace engine
