/*
 * Turns the polylines of the map's connector group into connectors. build() takes the first two
 * points of each polyline as ends, checks and lowers them, and passes them on with the object's
 * properties. getConnector() then picks a kind by the "ctype" property and leaves the reading of
 * numbers to the helper for that kind. A connector that cannot be made comes back as null, and
 * build() leaves it out. Triangle gaps and beams also set a flag in the level configuration.
 */
#include "level/builders/ConnectorBuilder.h"

#include "engine/io/TextParsing.h"
#include "engine/tilemap/TileMap.h"
#include "level/LevelConfiguration.h"
#include "level/builders/MapFormat.h"
#include "level/draggable/Block.h"
#include "level/objects/Chain.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "puzzle/connectors/HorizontalMovingFireConnector.h"
#include "puzzle/connectors/MovingTriangleConnector.h"
#include "puzzle/connectors/MultipleFireConnector.h"
#include "puzzle/connectors/SimpleConnector.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr auto DistanceKey = "distance";
constexpr auto IntensityKey = "intensity";

constexpr int LinksPerChain = 2;
constexpr float LinkDensity = 1;
constexpr int WeightsPerChain = 10;

// Of moving fires, in cells.
constexpr float FireSpacing = 5;
// One fire is this many cells wide, while a fire written as a sum is SumFireLength wide.
constexpr float FireLength = 3;
constexpr float SumFireLength = 5;

} // namespace

RefPtr<ConnectorBuilder> ConnectorBuilder::create(GameBoard* board) {
    return makeRef<ConnectorBuilder>(board);
}

ConnectorBuilder::Connectors ConnectorBuilder::build(const TileMap& map) const {
    // The map draws the way on top of the logs that will fill the gap.
    const Vec2 lowering(0, Block::getSingleUnitSnappingScaledSize(getGameBoard()).height);
    // A span may be at most LargestValue, so 10000, cells long.
    const float longest = MapFormat::LargestValue * getConfiguration().getCellInPoints().width;

    Connectors connectors;
    for (const MapObject& object : getObjects(map, MapFormat::ConnectorsGroup)) {
        const std::vector<Vec2> ends = getPolyline(object);
        // A polyline with fewer than two points counts as length 0, so the check below refuses it
        // together with one whose ends coincide. Points after the second are ignored.
        const float length = ends.size() < 2 ? 0 : ends[0].distance(ends[1]);
        if (length <= 0 || length > longest)
            logSkipped("a connector without two usable ends; its count of points is", static_cast<int>(ends.size()));
        else if (auto connector = getConnector(ends[0] - lowering, ends[1] - lowering, object.properties))
            connectors.push_back(std::move(connector));
    }
    return connectors;
}

RefPtr<Connector> ConnectorBuilder::getConnector(Vec2 start, Vec2 end, const Properties& properties) const {
    const std::string kind = properties.getString("ctype");
    // The string views taken from this text below do not own their characters, so it has to live
    // until they have been read.
    const std::string intensity = properties.getString(IntensityKey);
    if (kind == "SIMPLE")
        return buildSimpleGap(start, end, properties.getInt(DistanceKey));
    if (kind == "MOVING_TRIANGLE")
        return buildTriangleGap(start, end, properties);
    if (kind == "BEAM_BALANCE")
        return buildBeam(start, end, properties);
    // The whole text is one entry here, with no splitting at commas, so the result is a single
    // fire or null.
    if (kind == "FIRE")
        return buildFire(start, end, readIntensities({intensity}));
    // Does not go through buildFire(), which would turn a list with just one usable intensity into
    // a plain FireConnector.
    if (kind == "MULTIPLE_FIRE") {
        const std::vector<int> intensities = readIntensities(split(intensity, ','));
        return intensities.empty() ? nullptr : MultipleFireConnector::create(getGameBoard(), start, end, intensities);
    }
    if (kind == "HORIZONTAL_MOVING_FIRE")
        return buildMovingFires(start, end, intensity, false);
    // Each entry is a sum: "4+5,3" asks for two fires, the first with the intensities 4 and 5, the
    // second with 3.
    if (kind == "HORIZONTAL_ADDITION_MOVING_FIRE")
        return buildMovingFires(start, end, intensity, true);
    // An unknown kind is passed over without a log entry.
    return nullptr;
}

RefPtr<Connector> ConnectorBuilder::buildSimpleGap(Vec2 start, Vec2 end, int distance) const {
    // A gap of 0 takes any block.
    if (distance != 0 && !MapFormat::isCount(distance)) {
        logSkipped("a gap of", distance);
        return nullptr;
    }
    return SimpleConnector::create(getGameBoard(), start, end, distance);
}

// Unlike a simple gap, a triangle gap needs a distance of at least 1, so 0 is refused here.
RefPtr<Connector> ConnectorBuilder::buildTriangleGap(Vec2 start, Vec2 end, const Properties& properties) const {
    const int distance = properties.getInt(DistanceKey);
    if (!MapFormat::isCount(distance)) {
        logSkipped("a triangle gap of", distance);
        return nullptr;
    }
    // Set only after the distance has passed, so that a refused gap leaves the configuration as it
    // was.
    getConfiguration().setHasMovingTriangleConnector(true);
    // The left part stays within the gap: with a distance of 8, a left_distance of 12 becomes 8
    // and one of -1 becomes 0. std::clamp needs an upper bound no lower than 0, which the check
    // above ensures.
    const int left = std::clamp(properties.getInt("left_distance"), 0, distance);
    return MovingTriangleConnector::create(getGameBoard(), start, end, left, distance);
}

RefPtr<Connector> ConnectorBuilder::buildBeam(Vec2 start, Vec2 end, const Properties& properties) const {
    BeamBalanceConnector::TokenLists lists;
    BeamBalanceConnector::Chains chains;
    for (const char* key : {"left_weight", "right_weight", "test_weight"}) {
        // A missing list is left out rather than added empty, so the beam may get fewer than
        // three.
        if (!properties.has(key))
            continue;
        lists.push_back(VantorelUtil::convertCSVStringToArray(properties.getString(key)));
        // The first two lists each get a chain and a third goes without. The first chain sits half
        // the span to the left of the middle, the second half the span to the right: for ends 200
        // apart that is -100 and 100 from the midpoint.
        if (chains.size() < 2) {
            const Vec2 arm((chains.empty() ? -1 : 1) * start.distance(end) / 2, 0);
            chains.push_back(Chain::create(getGameBoard(), start.midpoint(end) + arm, nullptr, LinksPerChain,
                                           LinkDensity, WeightsPerChain));
        }
    }

    const auto beam = BeamBalanceConnector::create(getGameBoard(), start, end, std::move(lists), std::move(chains));
    if (!beam)
        return nullptr;
    if (properties.has("question"))
        beam->setQuestionAndAnswer(properties.getString("question"), properties.getInt("answer"));
    if (properties.has("prompt"))
        beam->setVoices(properties.getString("prompt"));
    // Reached only when the beam exists, so a failed one does not mark the level.
    getConfiguration().setHasBeamBalanceConnector(true);
    return beam;
}

// The class follows from how many intensities survived readIntensities(): "4+0" loses its 0 and
// ends as a single fire of 4.
RefPtr<Connector> ConnectorBuilder::buildFire(Vec2 start, Vec2 end, const std::vector<int>& intensities) const {
    if (intensities.empty())
        return nullptr;
    if (intensities.size() == 1)
        return FireConnector::create(getGameBoard(), start, end, intensities.front());
    return MultipleFireConnector::create(getGameBoard(), start, end, intensities);
}

// Makes one fire for each entry between commas, spaced evenly along y from `start`, and hands the
// whole column to one moving connector. The result is null when no entry gives a usable fire.
RefPtr<Connector> ConnectorBuilder::buildMovingFires(Vec2 start, Vec2 end, const std::string& entries,
                                                     bool asSums) const {
    const float cell = getConfiguration().getCellInPoints().width;
    const Vec2 span((asSums ? SumFireLength : FireLength) * cell, 0);
    const std::vector<std::string_view> texts = split(entries, ',');

    Connectors fires;
    // Integer division centres the column on `start`: three entries get the storeys -1, 0 and 1,
    // which are -5, 0 and 5 cells away, and two entries get -1 and 0.
    auto storey = -(std::ssize(texts) / 2);
    for (const std::string_view text : texts) {
        // The storey advances even when the fire of this entry is refused, so the others keep
        // their places and a hole remains.
        const Vec2 left = start + Vec2(0, FireSpacing * cell * static_cast<float>(storey++));
        if (auto fire = buildFire(left, left + span, readIntensities(asSums ? split(text, '+') : std::vector{text})))
            fires.push_back(std::move(fire));
    }
    return fires.empty() ? nullptr : HorizontalMovingFireConnector::create(getGameBoard(), start, end, fires);
}

// Keeps the usable numbers in their order and logs the others: "5", "0" and "7" give 5 and 7. The
// result can be empty, so callers have to check it before they build a fire.
std::vector<int> ConnectorBuilder::readIntensities(const std::vector<std::string_view>& texts) const {
    std::vector<int> intensities;
    for (const std::string_view text : texts) {
        if (const int intensity = leadingNumber<int>(text); MapFormat::isCount(intensity))
            intensities.push_back(intensity);
        else
            logSkipped("a fire of", intensity);
    }
    return intensities;
}
