/*
 * Checks tile maps from XML text to drawn tiles: short helpers assemble map files around a 3 by 2
 * grid of ten-pixel tiles, and the tests read, draw or break them. Some read through readMap
 * alone, while others create a TileMap from a file and inspect its draw commands, captured pixels
 * or objects. Positions in the files run down from the top in pixels, while the expected ones run
 * up from the bottom in points, so many numbers below are flipped and halved. Property conversion
 * is tested by itself, without a map.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/core/Controller.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/MapReader.h"
#include "engine/window/OffscreenView.h"
#include "support/AssetFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

// The picture is named as ../tiles/tiles.png from the tileset's own file, so both maps/ and sets/
// have to lie one folder deep.
constexpr const char* MapPath = "maps/map.tmx";

/// Two rows of two tiles, with a margin of 1 and a spacing of 2.
const std::string TilesetBody =
    R"(tilewidth="10" tileheight="10" margin="1" spacing="2"><image source="../tiles/tiles.png" width="24" height="24"/>
    </tileset>)";
// The shared body starts in the middle of the tag, so that the id can be put before it here or
// left to the map for an external tileset. It must stay defined above this line, because these
// strings are built in order of definition.
const std::string InlineTileset = R"(<tileset firstgid="1" )" + TilesetBody;

/// Three columns and two rows of ten pixels.
std::string mapText(const std::string& contents) {
    return R"(<map orientation="orthogonal" width="3" height="2" tilewidth="10" tileheight="10">)" + contents +
           "</map>";
}

// The line breaks and spaces around the data are deliberate: the reader has to skip them in every
// encoding.
std::string layer(const std::string& format, const std::string& data) {
    return "<layer><data " + format + ">\n  " + data + "\n</data></layer>";
}

std::string csvLayer(const std::string& data) {
    return layer(R"(encoding="csv")", data);
}

class TileMapTest : public Test {
protected:
    // The picture measures 1 + 10 + 2 + 10 + 1 = 24 pixels each way, just what the tileset's
    // margin and spacing call for. Writing an empty file first yields the path to save to.
    TileMapTest() { EXPECT_TRUE(Bitmap({24, 24}).savePng(assets.write("tiles/tiles.png", ""))); }

    RefPtr<TileMap> load(const std::string& contents) {
        assets.write(MapPath, mapText(contents));
        return TileMap::create(MapPath);
    }

    // Visits the map outside any scene and returns the commands it recorded, so regions and places
    // can be compared without looking at pixels.
    static std::vector<DrawCommand> drawn(TileMap& map, const Rect& window = {0, 0, 100, 100}) {
        Renderer renderer;
        renderer.beginFrame(window);
        map.visit(renderer, {});
        return renderer.getDrawList().commands;
    }

    support::AssetFolder assets;
};

} // namespace

TEST_F(TileMapTest, EveryEncodingGivesTheSameTiles) {
    // All four hold the same six values, two with a flag in the high bits: 2147483651 is
    // 0x80000003 and 536870913 is 0x20000001. The flags must still be there after reading.
    const std::string layers[] = {
        csvLayer("1,0,2,\n2147483651,4,536870913"),
        layer(R"(encoding="base64")", "AQAAAAAAAAACAAAAAwAAgAQAAAABAAAg"),
        layer(R"(encoding="base64" compression="zlib")", "eJxjZIAAJiBmZmBoYAHSjAwMCgAFOACs"),
        layer(R"(encoding="base64" compression="gzip")", "H4sIAAAAAAACA2NkgAAmIGZmYGhgAdKMDAwKAIwRF7MYAAAA"),
    };
    for (const auto& encoded : layers) {
        const MapData map = readMap(mapText(InlineTileset + encoded), MapPath, 1);
        std::vector<std::uint32_t> bits;
        for (const Tile tile : map.layers.at(0).tiles)
            bits.push_back(tile.bits);
        EXPECT_THAT(bits, ElementsAre(1, 0, 2, 0x8000'0003, 4, 0x2000'0001)) << encoded;
    }
}

TEST_F(TileMapTest, DrawsTheVisibleTilesOfInlineAndExternalTilesets) {
    // Two pixels now make one point, so the map of 30 by 20 pixels measures 15 by 10 points,
    // although getTileSize still answers in pixels.
    controller().setContentScaleFactor(2);
    assets.write("sets/outer.tsx", "<tileset " + TilesetBody);
    // Tile 8 belongs to the external set, which starts at 5, so it is that set's fourth tile:
    // second column, second row, at pixel 1 + 10 + 2 = 13 both ways. The hidden group's tiles must
    // not appear in the list.
    const auto map = load(InlineTileset + R"(<tileset firstgid="5" source="../sets/outer.tsx"/>)" +
                          csvLayer("0,0,2, 8,0,0") + R"(<group visible="0">)" + csvLayer("1,1,1,1,1,1") + "</group>");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getContentSize(), Size(15, 10));
    EXPECT_EQ(map->getTileSize(), Size(10, 10));

    const auto tileAt = [](PixelRect region, Rect place) {
        return AllOf(Field(&DrawCommand::region, region), Field(&DrawCommand::quad, Quad::fromRect(place, {})));
    };
    EXPECT_THAT(drawn(*map),
                ElementsAre(tileAt({13, 1, 10, 10}, {10, 5, 5, 5}), tileAt({13, 13, 10, 10}, {0, 0, 5, 5})));
    // This window overlaps the upper tile, which spans x 10 to 15 and y 5 to 10, but not the one
    // at the origin, so the latter is left out.
    EXPECT_THAT(drawn(*map, {14, 9, 50, 50}), ElementsAre(tileAt({13, 1, 10, 10}, {10, 5, 5, 5})));
    EXPECT_THAT(assets.takeProblems(), IsEmpty());
}

TEST_F(TileMapTest, FlipsTilesAsTheEditorDoes) {
    // The first tile's only mark is on its top edge, near the left.
    constexpr Pixel Red = makePixel(255, 0, 0, 255);
    Bitmap tiles({24, 24});
    tiles.fill(tiles.getBounds(), makePixel(0, 0, 255, 255));
    // The tile starts at (1, 1) because of the margin, so the mark is its pixel (3, 0). One mark
    // away from both axes of symmetry lets each flip send it to a different place.
    tiles.fill({1 + 3, 1, 1, 1}, Red);
    ASSERT_TRUE(tiles.savePng(assets.path() / "tiles/tiles.png"));

    OffscreenView view({30, 20}, 264);
    controller().setView(&view);
    const auto scene = makeNode<Scene>();
    controller().pushScene(scene);

    // With combined flags the diagonal comes first: it takes (3, 0) to (0, 3), and then the
    // horizontal flip of 0xA0000000 gives (9, 3), or the vertical one of 0x60000000 gives (0, 6).
    const struct {
        std::uint32_t flags;
        int x, y;
    } cases[] = {
        {0x8000'0000, 6, 0}, // mirrored
        {0x4000'0000, 3, 9}, // upside down
        {0x2000'0000, 0, 3}, // mirrored in the diagonal
        {0xA000'0000, 9, 3}, // a quarter turn clockwise
        {0x6000'0000, 0, 6}, // a quarter turn anticlockwise
    };
    for (const auto& [flags, x, y] : cases) {
        scene->removeAllChildren();
        // Adding 1 to the flags gives tile 1 with those flags set, placed in the top left cell, so
        // tile pixels and captured pixels have the same coordinates.
        scene->addChild(load(InlineTileset + csvLayer(std::to_string(flags + 1) + ",0,0,0,0,0")));
        controller().runFrame();
        EXPECT_EQ(view.capture().row(y)[x], Red) << std::hex << flags;
    }
    // The view is a local variable, so the controller has to let go of it before the test returns.
    controller().shutDown();
    controller().setView(nullptr);
}

TEST_F(TileMapTest, MeasuresObjectsInPointsUpFromTheBottom) {
    controller().setContentScaleFactor(2);
    const auto map = load(R"(
        <objectgroup name="things" offsetx="4" offsety="2">
            <properties><property name="scale" value="1.5"/></properties>
            <object name="crate" type="block" x="6.9" y="3.9" width="5" height="7.5">
                <properties><property name="value" type="int" value="3"/></properties>
            </object>
            <object name="crate" class="polyLine" x="0" y="8"><polyline points="0,0 12.7,-4.7"/></object>
        </objectgroup>)");
    const ObjectGroup* group = map->findObjectGroup("things");
    ASSERT_TRUE(group);
    EXPECT_EQ(group->properties.getFloat("scale"), 1.5f);

    const MapObject& crate = *group->findObject("crate");
    EXPECT_EQ(crate.type, "block");
    // Position, offset and height are cut to whole pixels before halving: x is (6 + 4) / 2 = 5 and
    // y is (20 - 3 - 2 - 7) / 2 = 4. The size keeps its fractions, so 7.5 becomes 3.75.
    EXPECT_EQ(crate.position, Vec2((6 + 4) / 2.0f, (20 - 3 - 2 - 7) / 2.0f));
    EXPECT_EQ(crate.size, Size(2.5f, 3.75f));
    EXPECT_EQ(crate.properties.getInt("value"), 3);

    // The second object shares its name with the first, and findObject returned the first, so this
    // one is fetched by index. Its type comes from "class" instead of "type".
    const MapObject& line = group->objects.at(1);
    EXPECT_EQ(line.type, "polyLine");
    EXPECT_EQ(line.position, Vec2(2, 5));
    // The points are cut towards zero but neither halved nor turned upwards: 12.7,-4.7 becomes
    // (12, -4).
    EXPECT_THAT(line.polylinePoints, ElementsAre(Vec2(0, 0), Vec2(12, -4)));
}

TEST(MapProperties, ConvertTextWhenItIsRead) {
    // Numbers are read as far as they go, so "3,5" gives 3, and text without a usable number gives
    // 0, not the fallback of 9. For truth, "0" and "false" count as false, but "False" and the
    // empty text do not.
    const std::tuple<const char*, int, float, bool> cases[] = {
        {"3,5", 3, 3, true}, {" -2.5x", -2, -2.5f, true}, {"+4", 4, 4, true},    {"", 0, 0, true},
        {"0", 0, 0, false},  {"false", 0, 0, false},      {"False", 0, 0, true}, {"nan", 0, 0, true},
    };
    Properties properties;
    for (const auto& [text, asInt, asFloat, asBool] : cases) {
        properties.set("key", text);
        EXPECT_EQ(properties.getInt("key", 9), asInt) << text;
        EXPECT_EQ(properties.getFloat("key", 9), asFloat) << text;
        EXPECT_EQ(properties.getBool("key"), asBool) << text;
    }
    // The fallback is for a key that is missing, unlike the empty text above, which gave 0.
    EXPECT_EQ(properties.getInt("absent", 9), 9);
}

TEST_F(TileMapTest, ADamagedMapIsReportedWithItsPathAndReason) {
    const std::string zlib = R"(encoding="base64" compression="zlib")";
    // The tileset has four tiles with ids 1 to 4, so 5 has no owner. The missing tileset is named
    // as maps/lost.tsx because its source is resolved against the map's folder. The first
    // compressed layer is a sound one from above, cut short.
    const std::pair<std::string, std::string> cases[] = {
        {mapText(InlineTileset).substr(0, 120), "invalid XML"},
        {R"(<map orientation="isometric"/>)", "orthogonal"},
        {R"(<map orientation="orthogonal" width="3" height="2" tilewidth="0"/>)", "tilewidth"},
        {R"(<map orientation="orthogonal" width="16000" height="16000" tilewidth="1" tileheight="1"><layer/></map>)",
         "too large"},
        {mapText(R"(<tileset firstgid="1" source="lost.tsx"/>)"), "maps/lost.tsx"},
        {mapText(InlineTileset + csvLayer("1,2,3")), "3 tiles instead of 6"},
        {mapText(InlineTileset + csvLayer("1,2,3,4,5,0")), "no tileset has tile 5"},
        {mapText(layer(zlib, "eJxjZIAAJiBmZmBo")), "damaged"},
        {mapText(layer(zlib, "eJztwTEBAAAAwqD1T20MH6AAAACAtwEPoAAB")), "too long"},
        {mapText(layer(R"(encoding="base64" compression="zstd")", "AAAA")), "zstd"},
        {mapText(R"(<objectgroup><object x="inf"/></objectgroup>)"), "\"x\""},
    };
    for (const auto& [text, reason] : cases) {
        // The cases reuse one path, so each must be read afresh rather than answered from an
        // earlier attempt.
        assets.write(MapPath, text);
        std::string error;
        EXPECT_FALSE(TileMap::create(MapPath, &error));
        EXPECT_THAT(error, HasSubstr(reason));
        // The reason reaches the caller's string and the problem list, where it comes once and
        // together with the map's path.
        EXPECT_THAT(assets.takeProblems(), ElementsAre(AllOf(HasSubstr(MapPath), HasSubstr(reason))));
    }
}
