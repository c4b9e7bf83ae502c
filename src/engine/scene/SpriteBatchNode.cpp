/*
 * Holds a reference to a cached texture, which the node itself does not draw.
 */
#include "engine/scene/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace engine {

bool SpriteBatchNode::setTexture(const std::string& path) {
    texture = TextureCache::instance().get(path);
    return texture->isValid();
}

} // namespace engine
