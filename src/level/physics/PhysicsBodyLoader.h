#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/io/Json.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

class b2Body;
class GameBoard;

/// Makes bodies from outlines drawn in the Physics Body Editor, whose unit is the width of the picture.
class PhysicsBodyLoader {
public:
    /// The one loader, which from now on makes its bodies in this board's world. It does not keep the board alive.
    static PhysicsBodyLoader* getInstance(GameBoard* board);

    /// These two answer whether there is a document now.
    bool parseJsonFile(const std::string& path);
    bool parse(std::string_view text);
    void clearCache() { document = {}; }

    /// A dynamic body at the node's position and of its size. Polygons that Box2D cannot take are left out.
    /// Null when the document lacks the name or the board is gone.
    b2Body* bodyFormJson(const engine::Node& node, const std::string& name) const;

private:
    engine::WeakPtr<GameBoard> gameBoard;
    engine::Json document;
};
