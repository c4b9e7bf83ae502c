/*
 * Opens an SDL window with a renderer and wraps what the engine asks of them. The video subsystem
 * has to be up before the window is created, and the window before its renderer. Failures on the
 * way throw Window::Error, while later calls such as setIcon give up quietly.
 */
#include "engine/window/Window.h"

#include "engine/render/Bitmap.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr PixelSize MinSize{320, 240};
constexpr PixelSize UsualSize{1024, 768};

// Adds SDL's last error, so call it before another SDL call can replace that text.
[[noreturn]] void fail(const std::string& what) {
    throw Window::Error(what + " (" + SDL_GetError() + ")");
}

/// Nine tenths of the desktop, in the usual shape.
PixelSize comfortableSize() {
    constexpr PixelSize Step{64, 48};
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return UsualSize;
    }
    // Whole steps keep the shape at 4:3. A desktop of 1920 by 1080 holds 22 steps, nine tenths of
    // which round down to 19, or 1216 by 912. The lower bound of 5 steps gives 320 by 240.
    const int steps =
        std::max(MinSize.width / Step.width, std::min(desktop.w / Step.width, desktop.h / Step.height) * 9 / 10);
    return {steps * Step.width, steps * Step.height};
}

SDL_Window* createWindow(const Window::Options& options, PixelSize size) {
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) {
        fail("Cannot open a window");
    }
    return window;
}

} // namespace

Window::VideoSubsystem::VideoSubsystem() {
    // Left to itself SDL would fall back to drawing where nobody can see, and Wayland would complain aloud when it
    // has no runtime folder. The user's SDL_VIDEODRIVER still wins over this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("There is no display to open a window on");
    }
}

Window::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The window is created from startSize, so the class must declare startSize before the window, and
// the window before the renderer.
Window::Window(const Options& options)
    : startSize(options.size.isEmpty() ? comfortableSize() : options.size),
      window(createWindow(options, startSize), SDL_DestroyWindow),
      renderer(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer) {
    if (!renderer) {
        // Reached when SDL finds no renderer by its own choice; drawing on the processor is the
        // last resort.
        renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        fail("Cannot draw in the window");
    }
    if (SDL_DisplayMode desktop{}; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // A full-screen window covers the desktop whatever size was asked for.
        startSize = {desktop.w, desktop.h};
    }
    // Asked of OpenGL itself: where the display cannot pace us, SDL would do so with a clock that fights the loop's.
    if (getRendererName().starts_with("opengl")) {
        SDL_GL_SetSwapInterval(1);
    }
    SDL_SetWindowMinimumSize(window.get(), MinSize.width, MinSize.height);
    // SDL may begin with text input switched on, and would then send text events that nobody asked
    // for.
    SDL_StopTextInput();
}

Window::~Window() = default;

PixelSize Window::getPixelSize() const {
    // In the pixels that are drawn, which on a high-density display can outnumber the units of
    // getPointerSize.
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::getPointerSize() const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

std::string Window::getRendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "";
}

void Window::setIcon(const std::string& picturePath) {
    constexpr PixelSize IconSize{128, 128};
    const RefPtr<Texture> texture = Texture::load(picturePath);
    if (!texture->isValid()) {
        return;
    }
    const Bitmap icon = texture->render(texture->getBounds(), IconSize);
    texture->finishRendering();
    // A picture that could not be rendered leaves the window's icon as it was.
    if (!icon.isEmpty()) {
        SDL_SetWindowIcon(window.get(), icon.getSurface());
    }
}

void Window::toggleFullscreen() {
    // The desktop kind of full screen includes this bit, so the test holds for both kinds.
    const bool fullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::minimize() {
    SDL_MinimizeWindow(window.get());
}

} // namespace engine
