#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A parent for sprites from one sheet, whose texture it keeps loaded. The renderer does the batching.
class SpriteBatchNode : public Node {
public:
    /// Answers whether the picture could be loaded.
    bool setTexture(const std::string& path);

private:
    RefPtr<Texture> texture;
};

} // namespace engine
