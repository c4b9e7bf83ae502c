#pragma once

#include "support/GameTest.h"

namespace support {

/// A game test that runs on the tablet and on the phone, with the shared sheets loaded. Write its tests with TEST_P,
/// and name the fixture in ON_EVERY_DEVICE.
class EveryDeviceTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    EveryDeviceTest() : GameTest({.screen = GetParam() == "Phone" ? host::Screen::Phone : host::Screen::Tablet}) {
        loadSpriteSheets();
    }

    void TearDown() override { EXPECT_THAT(assetProblems, testing::IsEmpty()); }

    /// The point at those shares of the window's width and height.
    static engine::Vec2 windowAt(float x, float y) { return engine::controller().getWindowSize().at({x, y}); }
};

} // namespace support

#define ON_EVERY_DEVICE(Fixture)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(On, Fixture, testing::Values("Tablet", "Phone"),                                          \
                             [](const auto& device) { return device.param; })
