#pragma once

#include "engine/core/View.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What the views with and without a window have in common.
class RecordingView : public View {
public:
    using View::View;

    /// The running scene and the overlay as they are now, in pixels.
    virtual Bitmap capture() = 0;
    /// Writes `capture()` as a PNG file, and answers whether that worked.
    bool saveScreenshot(const std::string& fullPath);

    /// What the last frame or capture recorded.
    const DrawList& getDrawList() const { return renderer.getDrawList(); }
    /// Of the last frame or capture that was painted.
    int getDrawCallCount() const { return drawCallCount; }

protected:
    void record(Node* scene, Node& overlay);
    void recordRunningScene();
    void setDrawCallCount(int count) { drawCallCount = count; }

private:
    Renderer renderer;
    int drawCallCount = 0;
};

} // namespace engine
