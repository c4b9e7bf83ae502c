/*
 * Puts recorded frames on a window through SDL. Each present() records the scene, compares the
 * draw list and the window's pixel size with those last shown, and paints only when one of them
 * differs. The same fitting serves painting, in pixels, and the mouse, in pointer units, so both
 * agree on where the frame lies between its bars.
 */
#include "engine/window/WindowView.h"

#include "engine/render/device/FramePainter.h"
#include "engine/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The largest rectangle of the frame's shape in the middle of `area`.
PixelRect fitFrame(Size frame, PixelSize area) {
    // The smaller ratio wins, so that the whole frame fits: 2048x1536 in an area of 1280x720 gets
    // a scale of 0.46875 and becomes 960x720, with 160 free on either side.
    const float scale = std::min(ratio(static_cast<float>(area.width), frame.width),
                                 ratio(static_cast<float>(area.height), frame.height));
    const auto fit = [scale](float length, int available) {
        // The frame's size was rounded; that must not cost a bar of one pixel.
        const auto fitted = static_cast<int>(std::lround(length * scale));
        return available - fitted <= 1 ? available : fitted;
    };
    const PixelSize size{fit(frame.width, area.width), fit(frame.height, area.height)};
    return {(area.width - size.width) / 2, (area.height - size.height) / 2, size.width, size.height};
}

} // namespace

WindowView::WindowView(Window& window, Size frameSize, int dpi) : RecordingView(frameSize, dpi), window(window) {
    resetDevice();
}

WindowView::~WindowView() = default;

void WindowView::present(Node* scene, Node& overlay) {
    record(scene, overlay);
    const PixelSize size = window.getPixelSize();
    // The size counts too, since a resized window needs painting even when the draw list is
    // unchanged.
    if (size == shownSize && getDrawList() == shown) {
        return;
    }
    setDrawCallCount(painter->paint(getDrawList(), getViewport()));
    SDL_RenderPresent(&window.getRenderer());
    shown = getDrawList();
    shownSize = size;
    ++paintedFrameCount;
}

int WindowView::getMaxTextureSize() const {
    return maxTextureSide(&window.getRenderer());
}

void WindowView::setTextInputActive(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

bool WindowView::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool WindowView::openUrl(const std::string& url) {
    // The address becomes a program's argument, where a leading dash would be an option.
    return !url.empty() && !url.starts_with('-') && SDL_OpenURL(url.c_str()) == 0;
}

// Paints without presenting, and leaves the record of what was last shown as it is.
Bitmap WindowView::capture() {
    recordRunningScene();
    setDrawCallCount(painter->paint(getDrawList(), getViewport()));
    const PixelSize size = window.getPixelSize();
    return painter->readPixels({0, 0, size.width, size.height});
}

Vec2 WindowView::toPoints(int pointerX, int pointerY) const {
    const PixelRect area = fitFrame(getFrameSize(), window.getPointerSize());
    // Mouse positions grow downwards, so the height is measured up from the frame's bottom edge.
    return getDesignSize().at({ratio(static_cast<float>(pointerX - area.x), static_cast<float>(area.width)),
                               ratio(static_cast<float>(area.bottom() - pointerY), static_cast<float>(area.height))});
}

void WindowView::resetDevice() {
    painter = std::make_unique<FramePainter>(&window.getRenderer());
    // Without this an unchanged scene would be skipped, and the new painter would not be used.
    invalidate();
}

PixelRect WindowView::getViewport() const {
    return fitFrame(getFrameSize(), window.getPixelSize());
}

} // namespace engine
