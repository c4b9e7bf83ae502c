/*
 * Creates a factory of the requested type for each block size in the configuration. Block and
 * weight factories share one place, given as fractions of the window, while water factories stand
 * in a row measured in cells.
 */
#include "level/builders/UserInputObjectFactoryBuilder.h"

#include "level/LevelConfiguration.h"
#include "puzzle/factories/BlockFactory.h"
#include "puzzle/factories/WaterFactory.h"
#include "puzzle/factories/WeightFactory.h"
#include "shell/NodeTags.h"

using namespace engine;

namespace {

constexpr Vec2 PipePlace{5.f / 6, 15.f / 16};
constexpr Vec2 FirstPumpInCells{2, 2};
constexpr Vec2 PumpSpacingInCells{3, 0};

} // namespace

std::vector<RefPtr<BaseFactory>> UserInputObjectFactoryBuilder::build(ObjectType type) const {
    std::vector<RefPtr<BaseFactory>> factories;
    // Counts each size, even one whose factory comes out null, so a missing pump leaves its place
    // in the row empty.
    int index = 0;
    for (const int value : getConfiguration().getBlockSizes())
        if (auto factory = createFactory(type, index++, value))
            factories.push_back(std::move(factory));
    return factories;
}

RefPtr<BaseFactory> UserInputObjectFactoryBuilder::createFactory(ObjectType type, int index, int value) const {
    switch (type) {
    case ObjectType::Block:
        return BlockFactory::create(BlockFactoryTag, getGameBoard(), windowSize.at(PipePlace), value);
    case ObjectType::Weight:
        return WeightFactory::create(BlockFactoryTag, getGameBoard(), windowSize.at(PipePlace), value);
    case ObjectType::Water:
        // Pumps stand 3 cells apart, starting at (2, 2): index 2 lies at (8, 2). The cell's width
        // converts both axes to points, which takes cells as square.
        const Vec2 place = FirstPumpInCells + PumpSpacingInCells * static_cast<float>(index);
        return WaterFactory::create(WaterFactoryTag, getGameBoard(), place * getConfiguration().getCellInPoints().width,
                                    value);
    }
    return nullptr;
}
