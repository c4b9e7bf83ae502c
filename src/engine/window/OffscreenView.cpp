/*
 * Stands in for a window where there is no display. Frames are recorded as draw lists, and capture
 * paints the running scene into a surface in memory through SDL's software renderer. The canvas is
 * built at the first capture and kept for later ones, while clipboard texts and opened addresses
 * are stored for reading back.
 */
#include "engine/window/OffscreenView.h"

#include "engine/render/Bitmap.h"
#include "engine/render/device/FramePainter.h"

#include <SDL.h>

namespace engine {

struct OffscreenView::Canvas {
    explicit Canvas(PixelSize size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888),
                  SDL_FreeSurface),
          device(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer),
          painter(device.get()) {}

    // The order matters: members are destroyed from the last to the first, and the device draws
    // into this surface.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device;
    FramePainter painter;
};

OffscreenView::OffscreenView(Size frameSize, int dpi)
    : RecordingView(frameSize, dpi),
      captureSize{static_cast<int>(frameSize.width), static_cast<int>(frameSize.height)} {}

OffscreenView::~OffscreenView() = default;

bool OffscreenView::setClipboardText(const std::string& text) {
    if (clipboardAvailable)
        clipboardText = text;
    return clipboardAvailable;
}

bool OffscreenView::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

Bitmap OffscreenView::capture() {
    if (!canvas) {
        canvas = std::make_unique<Canvas>(captureSize);
    }
    // Records afresh, so a capture shows the scene as it is now and replaces the list of the last
    // frame.
    recordRunningScene();
    const PixelRect viewport{0, 0, captureSize.width, captureSize.height};
    setDrawCallCount(canvas->painter.paint(getDrawList(), viewport));
    return canvas->painter.readPixels(viewport);
}

void OffscreenView::setCaptureSize(PixelSize size) {
    captureSize = size;
    // The old canvas has the old size; the next capture makes a new one.
    canvas.reset();
}

} // namespace engine
