#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

struct RadialGradient {
    Color innerColor{0, 0, 0, 0};
    /// The colour at the radius and beyond it.
    Color outerColor{0, 0, 0, 0};
    float radius = 0;
    Vec2 centre{};
    /// The fraction of the radius that keeps the inner colour.
    float expand = 0;
};

/// A window-sized layer filled with a radial gradient, which the node's colour and opacity multiply.
class RadialGradientLayer : public Node {
public:
    RadialGradientLayer();

    static RefPtr<RadialGradientLayer> create(const RadialGradient& gradient);

    void setGradient(const RadialGradient& value);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RadialGradient gradient;
    RefPtr<Picture> picture;
};

} // namespace engine
