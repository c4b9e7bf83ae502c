#pragma once

#include "engine/window/RecordingView.h"

#include <memory>

namespace engine {

class FramePainter;
class Window;

/// Shows the frame in a window, scaled to fit, with black bars where the shapes differ.
class WindowView : public RecordingView {
public:
    /// The window must outlive the view.
    WindowView(Window& window, Size frameSize, int dpi);
    ~WindowView() override;

    /// A frame that is the same as the last is not drawn again.
    void present(Node* scene, Node& overlay) override;
    int getMaxTextureSize() const override;
    void setTextInputActive(bool active) override;
    bool setClipboardText(const std::string& text) override;
    bool openUrl(const std::string& url) override;
    Bitmap capture() override;

    Window& getWindow() const { return window; }
    /// From a mouse position to the window's points.
    Vec2 toPoints(int pointerX, int pointerY) const;
    /// The window has lost its contents: the next frame is drawn even if it is the same.
    void invalidate() { shownSize = {}; }
    /// The graphics device has lost its textures too.
    void resetDevice();
    /// Frames that were really drawn.
    std::uint64_t getPaintedFrameCount() const { return paintedFrameCount; }

private:
    PixelRect getViewport() const;

    Window& window;
    std::unique_ptr<FramePainter> painter;
    DrawList shown;
    PixelSize shownSize;
    std::uint64_t paintedFrameCount = 0;
};

} // namespace engine
