#pragma once

#include "level/builders/BaseLevelObjectBuilder.h"
#include "level/draggable/ObjectType.h"

class BaseFactory;

class UserInputObjectFactoryBuilder : public BaseLevelObjectBuilder {
public:
    static engine::RefPtr<UserInputObjectFactoryBuilder> create(GameBoard* board) {
        return engine::makeRef<UserInputObjectFactoryBuilder>(board);
    }
    using BaseLevelObjectBuilder::BaseLevelObjectBuilder;

    /// One factory for each of the level's block sizes; none for a map without settings.
    std::vector<engine::RefPtr<BaseFactory>> build(ObjectType type) const;

private:
    engine::RefPtr<BaseFactory> createFactory(ObjectType type, int index, int value) const;
};
