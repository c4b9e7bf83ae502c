/*
 * Records the scene and then the overlay, which so lies on top, into one draw list that the
 * derived views paint.
 */
#include "engine/window/RecordingView.h"

#include "engine/core/Controller.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"

namespace engine {

bool RecordingView::saveScreenshot(const std::string& fullPath) {
    return capture().savePng(fullPath);
}

void RecordingView::record(Node* scene, Node& overlay) {
    renderer.beginFrame({{}, getDesignSize()});
    // Without a running scene the overlay is still recorded.
    if (scene) {
        scene->visit(renderer, {});
    }
    overlay.visit(renderer, {});
}

void RecordingView::recordRunningScene() {
    record(controller().getRunningScene(), controller().getOverlay());
}

} // namespace engine
