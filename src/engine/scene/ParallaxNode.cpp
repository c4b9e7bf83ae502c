/*
 * Recomputes the layers' local positions from the summed positions of the node and its ancestors
 * just before drawing, so scrolling an ancestor needs no call here.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(RefPtr<Node> child, int z, Vec2 ratio, Vec2 offset) {
    if (!child) {
        return;
    }
    addChild(child, z);
    layers.push_back({std::move(child), ratio, offset});
    placeLayers();
}

void ParallaxNode::placeLayers() {
    // Lets go of layers that were removed or given to another parent, which must not be moved any
    // more.
    std::erase_if(layers, [this](const Layer& layer) { return layer.node->getParent() != this; });
    Vec2 travelled;
    for (const Node* node = this; node; node = node->getParent()) {
        travelled += node->getPosition();
    }
    for (const Layer& layer : layers) {
        const Vec2 wanted = Vec2(travelled.x * layer.ratio.x, travelled.y * layer.ratio.y) + layer.offset;
        // The ancestors' travel reaches the layer anyway, so it is subtracted: travel 100, ratio
        // 0.5 and offset 10 want 60 and give a local -40.
        layer.node->setPosition(wanted - travelled);
    }
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    placeLayers();
    Node::visit(renderer, parentToWorld);
}

} // namespace engine
