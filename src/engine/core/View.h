#pragma once

#include "engine/core/Geometry.h"

#include <limits>
#include <string>

namespace engine {

class Node;

/// The device's screen: a frame of pixels that shows the design area, and the services that come with a window.
class View {
public:
    View(Size frameSize, int dpi) : frameSize(frameSize), designSize(frameSize), dpi(dpi) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    /// In the device's pixels, whatever the size of the real window.
    Size getFrameSize() const { return frameSize; }
    int getDpi() const { return dpi; }

    /// The longest side, in pixels, that a texture may have.
    virtual int getMaxTextureSize() const { return std::numeric_limits<int>::max(); }

    /// The area, in points, that fills the frame. It has the frame's shape.
    Size getDesignSize() const { return designSize; }
    void setDesignSize(Size size) { designSize = size; }

    /// Draws the scene, if there is one, and the overlay above it.
    virtual void present(Node* scene, Node& overlay) = 0;

    /// While it is active, typed text reaches InputDispatcher::typeText().
    virtual void setTextInputActive(bool active) = 0;

    /// These two answer whether it worked.
    virtual bool setClipboardText(const std::string& text) = 0;
    virtual bool openUrl(const std::string& url) = 0;

private:
    Size frameSize;
    Size designSize;
    int dpi;
};

} // namespace engine
