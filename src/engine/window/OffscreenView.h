#pragma once

#include "engine/window/RecordingView.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A view that needs no display. Presenting only records the frame; no pixel is touched until a capture.
/// The clipboard and the browser are its own, and can be read back.
class OffscreenView : public RecordingView {
public:
    OffscreenView(Size frameSize, int dpi);
    ~OffscreenView() override;

    void present(Node* scene, Node& overlay) override { record(scene, overlay); }
    void setTextInputActive(bool /*active*/) override {}
    bool setClipboardText(const std::string& text) override;
    bool openUrl(const std::string& url) override;
    Bitmap capture() override;

    /// Captures are as large as the frame unless this says otherwise.
    void setCaptureSize(PixelSize size);

    /// Without a clipboard, copying fails.
    void setClipboardAvailable(bool available) { clipboardAvailable = available; }
    const std::string& getClipboardText() const { return clipboardText; }
    const std::vector<std::string>& getOpenedUrls() const { return openedUrls; }

private:
    struct Canvas;

    PixelSize captureSize;
    std::unique_ptr<Canvas> canvas;
    std::string clipboardText;
    bool clipboardAvailable = true;
    std::vector<std::string> openedUrls;
};

} // namespace engine
