#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle in the node's colour and opacity.
class ColorLayer : public Node {
public:
    /// As large as the window.
    static RefPtr<ColorLayer> create(Color color);
    static RefPtr<ColorLayer> create(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
};

} // namespace engine
