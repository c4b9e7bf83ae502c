#include "engine/core/Controller.h"
#include "engine/core/WeakPtr.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureId.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/NinePatchSprite.h"
#include "engine/scene/RadialGradientLayer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color Red{255, 0, 0};
constexpr Color Green{0, 255, 0};
constexpr Color Blue{0, 0, 255};

class Scribble : public Node {
public:
    std::function<void(Renderer&)> paint;

protected:
    void draw(Renderer& renderer, const Affine&) override { paint(renderer); }
};

/// Notes, when it renders, how many decoded pixels a texture holds at that moment.
class Witness : public Picture {
public:
    explicit Witness(const Texture& watched) : Picture(PictureId("witness").get(), {4, 4}), watched(watched) {}

    Bitmap render(const PixelRect&, PixelSize size) override {
        seen = watched.getDecodedPixelCount();
        return Bitmap(size);
    }

    const Texture& watched;
    std::int64_t seen = -1;
};

class PaintingTest : public EngineTest {
protected:
    Sprite* addSprite(const std::string& path, Vec2 position) {
        const auto sprite = Sprite::create(path);
        sprite->setPosition(position);
        scene->addChild(sprite);
        return sprite.get();
    }

    /// A corner of a flat picture file, so that the file is decoded whole and kept so.
    Sprite* addCornerOf(const std::string& path, PixelSize size, Color color) {
        writePicture(path, size, color);
        const auto sprite =
            Sprite::createWithFrame(makeRef<SpriteFrame>(TextureCache::instance().get(path), PixelRect{0, 0, 64, 64}));
        sprite->setPosition({200, 200});
        scene->addChild(sprite);
        return sprite.get();
    }

    void scribble(std::function<void(Renderer&)> paint) {
        const auto node = makeNode<Scribble>();
        node->paint = std::move(paint);
        scene->addChild(node);
    }

    /// Red and green on top, blue and white below.
    void writeQuarters(const std::string& path) {
        writePicture(path, {40, 40},
                     [](int x, int y) { return y < 20 ? (x < 20 ? Red : Green) : (x < 20 ? Blue : Color::White); });
    }
};

TEST_F(PaintingTest, ASpriteIsStretchedOverItsContentSizeTurnedAndTinted) {
    controller().setContentScaleFactor(2);
    writeQuarters("quarters.png");
    Sprite* stretched = addSprite("quarters.png", {100, 100});
    EXPECT_EQ(stretched->getContentSize(), Size(20, 20));
    stretched->setContentSize({160, 40});
    addSprite("quarters.png", {500, 100})->setRotation(90);
    Sprite* tinted = addSprite("quarters.png", {600, 100});
    tinted->setColor({255, 0, 255});
    tinted->setOpacity(128);

    const Bitmap shot = view.capture();
    EXPECT_THAT(colorAt(shot, 25, 115), looksLike(Red));
    EXPECT_THAT(colorAt(shot, 175, 85), looksLike(Color::White));
    EXPECT_THAT(colorAt(shot, 505, 105), looksLike(Red));
    EXPECT_THAT(colorAt(shot, 605, 95), looksLike({128, 0, 128}));
}

TEST_F(PaintingTest, FineStripesDrawnMuchSmallerBlendToGrey) {
    writePicture("stripes.png", {400, 400}, [](int x, int) { return x % 2 == 0 ? Color::White : Color::Black; });
    addSprite("stripes.png", {100, 100})->setScale(0.1f);

    const Bitmap shot = view.capture();
    for (int x = 81; x < 119; ++x) {
        EXPECT_THAT(colorAt(shot, x, 100), looksLike({128, 128, 128}));
    }
}

TEST_F(PaintingTest, TransparentBlackLeavesNoDarkFringe) {
    writePicture("dot.png", {32, 32},
                 [](int x, int y) { return std::hypot(x - 16, y - 16) < 9 ? Color::White : Color::Clear; });
    scene->addChild(ColorLayer::create(Color::White));
    addSprite("dot.png", {50, 50})->setScale(0.37f);
    addSprite("dot.png", {120, 50})->setScale(2.7f);

    const Bitmap shot = view.capture();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 170; ++x) {
            ASSERT_GT(colorAt(shot, x, y).r, 248) << x << ", " << y;
        }
    }
}

TEST_F(PaintingTest, TilesMeetWithoutGapsOverlapsOrTheirNeighboursColours) {
    writeQuarters("tiles.png");
    const auto tiles = TextureCache::instance().get("tiles.png");
    float side = 0;
    scribble([&](Renderer& renderer) {
        for (int i = 0; i < 20; ++i) {
            const Rect cell(0.3f + static_cast<float>(i) * side, 10, side, side);
            renderer.drawTile(*tiles, {20, 0, 20, 20}, Quad::fromRect(cell, {}), Color::White.withAlpha(128));
        }
    });
    for (const float size : {13.4f, 7.5f, 31.7f}) {
        side = size;
        const Bitmap shot = view.capture();
        for (int x = 1; x < 149; ++x) {
            ASSERT_THAT(colorAt(shot, x, 13), looksLike({0, 128, 0})) << size << " at " << x;
        }
    }
}

TEST_F(PaintingTest, ManyPicturesAreOneDrawCallAndWhatIsOffScreenIsNone) {
    for (int i = 0; i < 30; ++i) {
        const std::string path = std::to_string(i) + ".png";
        writePicture(path, {20 + i, 20});
        addSprite(path, {30.f * static_cast<float>(i), 100});
        addSprite(path, {2000, 100});
    }
    addSprite("0.png", {NAN, 100});
    view.capture();
    EXPECT_EQ(view.getDrawList().commands.size(), 30u);
    EXPECT_EQ(view.getDrawCallCount(), 1);
}

TEST_F(PaintingTest, PicturesStayRightWhileTheAtlasOverflowsAndIsRenewed) {
    Sprite* sprite = addSprite("missing.png", {200, 200});
    writePicture("steady.png", {16, 16}, Green);
    addSprite("steady.png", {600, 200});
    for (std::uint8_t shade = 0; shade < 60; ++shade) {
        const std::string path = std::to_string(shade) + ".png";
        const Color color{static_cast<std::uint8_t>(shade * 4), 0, 255};
        writePicture(path, {240, 240}, color);
        sprite->setTexture(path);
        const Bitmap shot = view.capture();
        ASSERT_THAT(colorAt(shot, 200, 200), looksLike(color));
        ASSERT_THAT(colorAt(shot, 600, 200), looksLike(Green));
    }
    EXPECT_EQ(view.getDrawCallCount(), 1);
}

TEST_F(PaintingTest, ANewSceneGoesIntoTheAtlasAtOnceWhenTheOldOneFillsIt) {
    // 32 of these fill the atlas, and 16 take less than half of it.
    const auto show = [this](const std::string& name, int count) {
        scene->removeAllChildren();
        for (int i = 0; i < count; ++i) {
            const std::string path = name + std::to_string(i) + ".png";
            writePicture(path, {240, 240}, Color{static_cast<std::uint8_t>(10 * i), 0, 255});
            addSprite(path, {300, 300});
        }
        return view.capture();
    };
    show("old", 18);
    EXPECT_THAT(colorAt(show("new", 16), 300, 300), looksLike({150, 0, 255}));
    EXPECT_EQ(view.getDrawCallCount(), 1);
}

TEST_F(PaintingTest, ClipsNestAndEnd) {
    scribble([](Renderer& renderer) {
        renderer.pushClip({100, 100, 200, 200});
        renderer.pushClip({200, 0, 500, 500});
        renderer.fillQuad(Quad::fromRect({0, 0, 1024, 768}, {}), Red);
        renderer.popClip();
        renderer.popClip();
        renderer.fillQuad(Quad::fromRect({0, 0, 10, 10}, {}), Blue);
    });
    const Bitmap shot = view.capture();
    EXPECT_THAT(colorAt(shot, 200, 100), looksLike(Red));
    EXPECT_THAT(colorAt(shot, 299, 299), looksLike(Red));
    EXPECT_THAT(colorAt(shot, 199, 150), looksLike(Color::Black));
    EXPECT_THAT(colorAt(shot, 250, 300), looksLike(Color::Black));
    EXPECT_THAT(colorAt(shot, 5, 5), looksLike(Blue));
}

TEST_F(PaintingTest, ANinePatchKeepsItsCornersAndStretchesItsMiddle) {
    writePicture("frame.png", {30, 30}, [](int x, int y) { return x / 10 == 1 && y / 10 == 1 ? Green : Red; });
    const auto frame = NinePatchSprite::create("frame.png");
    frame->setAnchorPoint({});
    frame->setContentSize({300, 100});
    scene->addChild(frame);

    const Bitmap shot = view.capture();
    EXPECT_THAT(colorAt(shot, 9, 50), looksLike(Red));
    EXPECT_THAT(colorAt(shot, 10, 10), looksLike(Green));
    EXPECT_THAT(colorAt(shot, 289, 89), looksLike(Green));
    EXPECT_THAT(colorAt(shot, 290, 89), looksLike(Red));
}

TEST_F(PaintingTest, GradientsAndShapesLieWhereTheirNumbersSay) {
    scene->addChild(RadialGradientLayer::create({Red, Blue, 400, {500, 300}, 0.5f}));
    const auto shapes = DrawNode::create();
    shapes->drawLine({0, 0}, {100, 100}, 6, Green);
    shapes->drawSolidRect({200, 50}, {150, 0}, Color::White);
    scene->addChild(shapes);

    const Bitmap shot = view.capture();
    EXPECT_THAT(colorAt(shot, 680, 300), looksLike(Red));
    EXPECT_THAT(colorAt(shot, 500, 600), looksLike({128, 0, 128}));
    EXPECT_THAT(colorAt(shot, 1000, 700), looksLike(Blue));
    EXPECT_THAT(colorAt(shot, 50, 50), looksLike(Green));
    EXPECT_THAT(colorAt(shot, 50, 60), looksLike(Blue));
    EXPECT_THAT(colorAt(shot, 175, 25), looksLike(Color::White));
}

TEST_F(PaintingTest, ADamagedPictureIsReportedOnceAndDrawsNothing) {
    writeQuarters("good.png");
    const std::string good = *files::read(assets.path() / "good.png");
    assets.write("empty.png", "");
    assets.write("text.png", "not a picture at all, though long enough");
    assets.write("cut.png", good.substr(0, good.size() - 20));
    assets.write("huge.png", std::string(good).replace(16, 4, "\x7f\xff\xff\xff"));
    assets.write("scrambled.png", std::string(good).replace(good.find("IDAT") + 4, 20, 20, 'x'));

    for (const char* path : {"missing.png", "empty.png", "text.png", "cut.png", "huge.png", "scrambled.png"}) {
        Sprite* sprite = addSprite(path, {100, 100});
        EXPECT_FALSE(sprite->getContentSize().isEmpty());
        view.capture();
        sprite->setScale(0.3f);
        EXPECT_THAT(colorAt(view.capture(), 100, 100), looksLike(Color::Black));
        EXPECT_THAT(assets.takeProblems(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(PaintingTest, ReducingAFileRowByRowGivesThePixelsOfReducingItWhole) {
    writePicture("noise.png", {67, 45}, [](int x, int y) {
        const auto channel = [&](int step) { return static_cast<std::uint8_t>(x * step + y * y); };
        return Color{channel(3), channel(7), channel(11), channel(29)};
    });
    const std::string path = assets.path() / "noise.png";
    const Bitmap whole = Bitmap::load(path);
    for (const PixelSize size : {PixelSize{20, 13}, {67, 45}, {100, 101}, {1, 1}}) {
        const Bitmap expected = whole.resampled(whole.getBounds(), size);
        const Bitmap actual = Bitmap::loadResampled(path, size);
        ASSERT_EQ(actual.getSize(), size);
        for (int y = 0; y < size.height; ++y) {
            EXPECT_TRUE(std::ranges::equal(actual.row(y), expected.row(y))) << size.width << " wide, row " << y;
        }
    }

    std::string scrambled = *files::read(path);
    scrambled.replace(scrambled.size() / 2, 20, 20, 'x');
    assets.write("noise.png", scrambled);
    std::string error;
    EXPECT_TRUE(Bitmap::loadResampled(path, {20, 13}, &error).isEmpty());
    EXPECT_NE(error, "");
}

TEST_F(PaintingTest, ASheetGivesItsSoundFramesAndReportsTheOthers) {
    writeQuarters("sheets/atlas.png");
    const auto frame = [](const std::string& name, const std::string& region) {
        return "<key>" + name + "</key><dict><key>frame</key><string>" + region + "</string></dict>";
    };
    assets.write("sheets/sheet.plist",
                 "<plist><dict><key>frames</key><dict>" + frame("blue", "{{0,20},{20,10}}") +
                     frame("garbled", "{0,20}") + frame("outside", "{{30,30},{20,20}}") +
                     "</dict><key>metadata</key><dict><key>textureFileName</key><string>atlas.png</string></dict>"
                     "</dict></plist>");
    assets.write("sheets/bare.plist", "<plist><array/></plist>");

    SpriteFrameCache::instance().addSheet("sheets/sheet.plist");
    SpriteFrameCache::instance().addSheet("sheets/bare.plist");
    const auto blue = Sprite::createWithFrameName("blue");
    scene->addChild(blue);
    scene->addChild(Sprite::createWithFrameName("outside"));

    EXPECT_EQ(blue->getContentSize(), Size(20, 10));
    EXPECT_THAT(colorAt(view.capture(), 0, 0), looksLike(Blue));
    EXPECT_THAT(assets.takeProblems(),
                ElementsAre(HasSubstr("garbled"), HasSubstr("outside"), HasSubstr("bare.plist"), HasSubstr("outside")));
}

// Two sheets of 2048 x 2048 do not fit the budget for decoded pixels, one of them and two of 1024 x 1024 just do.

TEST_F(PaintingTest, ASheetThatIsNoLongerShownGivesWayBeforeTheNextIsDecoded) {
    Sprite* old = addCornerOf("old.png", {2048, 2048}, Red);
    view.capture();
    const RefPtr<Texture> oldSheet(old->getTexture());
    ASSERT_GT(oldSheet->getDecodedPixelCount(), 0);

    old->removeFromParent();
    addCornerOf("new.png", {2048, 2048}, Green);
    const auto witness = makeRef<Witness>(*oldSheet);
    scribble([&](Renderer& renderer) {
        renderer.drawQuad(*witness, witness->getBounds(), Quad::fromRect({10, 10, 4, 4}, {}), Color::White);
    });
    EXPECT_THAT(colorAt(view.capture(), 200, 200), looksLike(Green));
    EXPECT_EQ(witness->seen, 0);
}

TEST_F(PaintingTest, TheSheetOnScreenStaysDecodedWhileOnesShownLongerAgoGiveWay) {
    const Texture* shown = addCornerOf("shown.png", {2048, 2048}, Red)->getTexture();
    std::vector<RefPtr<Texture>> others;
    for (const char* path : {"first.png", "second.png", "third.png"}) {
        if (!others.empty()) {
            scene->getChildren().back()->removeFromParent();
        }
        others.emplace_back(addCornerOf(path, {1024, 1024}, Green)->getTexture());
        view.capture();
    }
    EXPECT_GT(shown->getDecodedPixelCount(), 0);
    EXPECT_EQ(others.front()->getDecodedPixelCount(), 0);
    EXPECT_GT(others.back()->getDecodedPixelCount(), 0);
}

TEST_F(PaintingTest, PurgingDropsOnlyTheTexturesThatNothingShowsAfterTheSceneChange) {
    for (const char* path : {"shown.png", "gone.png", "next.png"}) {
        writeQuarters(path);
    }
    const Texture* shown = addSprite("shown.png", {})->getTexture();
    const WeakPtr<Texture> gone = Sprite::create("gone.png")->getTexture();
    ASSERT_TRUE(gone) << "the cache holds it";
    const Texture* next = TextureCache::instance().get("next.png").get();

    // As a screen leaves, and the next one enters.
    TextureCache::instance().removeUnusedTextures();
    addSprite("next.png", {});
    controller().runFrame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(TextureCache::instance().get("shown.png"), shown);
    EXPECT_EQ(TextureCache::instance().get("next.png"), next);
}

} // namespace
