/*
 * Gives each test a bare scene on the engine's shared controller, and supplies both ends of a
 * picture check: PNG files of known colours go into the asset folder, and colours read from a
 * capture are matched with some tolerance.
 */
#include "support/EngineTest.h"

#include "engine/core/Controller.h"
#include "engine/render/Bitmap.h"

#include <ostream>

using namespace engine;

namespace support {

EngineTest::EngineTest() {
    controller().setView(&view);
    scene = Scene::create();
    controller().pushScene(scene);
    runFrames();
}

EngineTest::~EngineTest() {
    // The controller outlives the fixture, but `view` and `scene` are members of it. Shutting down
    // in the destructor's body comes before the members are destroyed.
    controller().shutDown();
}

void EngineTest::writePicture(const std::string& path, PixelSize size,
                              const std::function<Color(int x, int y)>& colorAt) const {
    Bitmap bitmap(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const Color color = colorAt(x, y);
            bitmap.row(y)[x] = makePixel(color.r, color.g, color.b, color.a);
        }
    }
    ASSERT_TRUE(bitmap.savePng(assets.write(path, "")));
}

void EngineTest::writePicture(const std::string& path, PixelSize size, Color color) const {
    writePicture(path, size, [color](int, int) { return color; });
}

Color colorAt(const Bitmap& capture, int x, int y) {
    // Row 0 is the top of the capture while y counts from the bottom: with a height of 768, y = 0
    // reads row 767.
    const Pixel pixel = capture.row(capture.getSize().height - 1 - y)[x];
    // Red is the lowest byte: of the pixel 0xFF336699, channel 0 is 0x99 and channel 3, the alpha,
    // is 0xFF.
    const auto channel = [pixel](int index) { return static_cast<std::uint8_t>(pixel >> 8 * index); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

testing::Matcher<Color> looksLike(Color expected) {
    const auto near = [expected](const char* name, std::uint8_t Color::*channel) {
        constexpr int Tolerance = 6;
        // An int lets the bounds leave 0 to 255 without wrapping: an expected 3 accepts -3 to 9.
        const int value = expected.*channel;
        return testing::Field(name, channel,
                              testing::AllOf(testing::Ge(value - Tolerance), testing::Le(value + Tolerance)));
    };
    return testing::AllOf(near("red", &Color::r), near("green", &Color::g), near("blue", &Color::b));
}

} // namespace support

void engine::PrintTo(const Color& color, std::ostream* stream) {
    *stream << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
