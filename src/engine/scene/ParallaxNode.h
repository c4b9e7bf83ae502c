#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// Moves its layers at different speeds.
///
/// With P the sum of the positions of this node and its ancestors, a layer appears in the world at
/// P × ratio + offset: a ratio of 0 stands still on the screen, and one of 1 moves with the node.
class ParallaxNode : public Node {
public:
    void addLayer(RefPtr<Node> child, int z, Vec2 ratio, Vec2 offset);
    /// Puts the layers where they belong now. Drawing does so too.
    void placeLayers();

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    struct Layer {
        RefPtr<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };
    std::vector<Layer> layers;
};

} // namespace engine
