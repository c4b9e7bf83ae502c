#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"
#include "engine/window/OffscreenView.h"
#include "support/AssetFolder.h"
#include "support/Gestures.h"

#include <gmock/gmock.h>

#include <functional>
#include <iosfwd>
#include <string>

namespace support {

/// An empty running scene in a view without a display, 1024 × 768 points and as many pixels, over an empty asset
/// folder. `view.saveScreenshot(path)` shows it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Writes a PNG file into the asset folder. Rows count from the top.
    void writePicture(const std::string& path, engine::PixelSize size,
                      const std::function<engine::Color(int x, int y)>& colorAt) const;
    void writePicture(const std::string& path, engine::PixelSize size, engine::Color color = {}) const;

    AssetFolder assets;
    engine::OffscreenView view{{1024, 768}, 132};
    engine::RefPtr<engine::Scene> scene;
};

/// The pixel of a capture that lies so many pixels from its bottom-left corner.
engine::Color colorAt(const engine::Bitmap& capture, int x, int y);

/// Red, green and blue are each within a few steps of the expected colour's.
testing::Matcher<engine::Color> looksLike(engine::Color expected);

} // namespace support

namespace engine {

void PrintTo(const Color& color, std::ostream* stream);

} // namespace engine
