#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {

/// A ribbon that follows a moving point and fades behind it. The picture's width lies across the ribbon and its top
/// at the tail.
class MotionStreak : public Node {
public:
    MotionStreak(float fadeTime, float minSegment, float strokeWidth, RefPtr<Texture> texture);

    static RefPtr<MotionStreak> create(float fadeTime, float minSegment, float strokeWidth, Color color,
                                       const std::string& texturePath);

    /// Moves the ribbon's head, in the parent's space; the node itself stays at the origin.
    void setPosition(Vec2 position) override;

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct TrailPoint {
        Vec2 position;
        float age = 0;
    };

    float fadeTime;
    float minSegment;
    float strokeWidth;
    RefPtr<Texture> texture;
    std::optional<Vec2> head;
    /// Oldest first.
    std::deque<TrailPoint> points;
};

} // namespace engine
