/*
 * Records where a moving head has been and draws the trail as a textured ribbon. setPosition only
 * notes the head; update ages the points, adds one once the head is far enough from the last, and
 * drops those that have faded. The ribbon is drawn through the recorded points alone, so it may
 * end slightly short of the head.
 */
#include "engine/scene/MotionStreak.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <vector>

namespace engine {

MotionStreak::MotionStreak(float fadeTime, float minSegment, float strokeWidth, RefPtr<Texture> texture)
    : fadeTime(fadeTime), minSegment(minSegment), strokeWidth(strokeWidth), texture(std::move(texture)) {}

RefPtr<MotionStreak> MotionStreak::create(float fadeTime, float minSegment, float strokeWidth, Color color,
                                          const std::string& texturePath) {
    auto streak = makeNode<MotionStreak>(fadeTime, minSegment, strokeWidth, TextureCache::instance().get(texturePath));
    streak->setColor(color);
    streak->scheduleUpdate();
    return streak;
}

void MotionStreak::setPosition(Vec2 position) {
    // The ribbon starts where the head rested, however long ago that point faded.
    if (points.empty()) {
        // On the first call there is no head yet, so the trail starts at the new position itself.
        points.push_back({head.value_or(position)});
    }
    head = position;
}

void MotionStreak::update(float dt) {
    for (TrailPoint& point : points) {
        point.age += dt;
    }
    // Points are only ever added once a head is known or about to be set, so head has a value
    // here. The inequality matters when minSegment is 0: a resting head would otherwise add a
    // point on each update.
    if (!points.empty() && *head != points.back().position && head->distance(points.back().position) >= minSegment) {
        points.push_back({*head});
    }
    std::erase_if(points, [this](const TrailPoint& point) { return point.age >= fadeTime; });
}

void MotionStreak::draw(Renderer& renderer, const Affine& toWorld) {
    if (points.size() < 2) {
        return;
    }
    const std::size_t last = points.size() - 1;
    const Color tint = getDisplayedColor();
    std::vector<Vertex> edges;
    for (std::size_t i = 0; i <= last; ++i) {
        // Inner points take their direction from both neighbours, the ends from their only one.
        const Vec2 along = (points[std::min(i + 1, last)].position - points[i > 0 ? i - 1 : 0].position).normalized();
        const Vec2 side = Vec2(-along.y, along.x) * (strokeWidth / 2);
        // A point aged 0.5 with a fadeTime of 2 keeps 0.75 of its alpha.
        const Color color = tint * Color::fromFloats(1, 1, 1, 1 - ratio(points[i].age, fadeTime));
        const float v = static_cast<float>(i) / static_cast<float>(last);
        edges.push_back({toWorld.apply(points[i].position + side), color, {0, v}});
        edges.push_back({toWorld.apply(points[i].position - side), color, {1, v}});
    }
    std::vector<Vertex> triangles;
    // Each vertex from the third on forms a triangle with the two before it: three points give six
    // vertices and four triangles.
    for (std::size_t i = 2; i < edges.size(); ++i) {
        triangles.insert(triangles.end(), {edges[i - 2], edges[i - 1], edges[i]});
    }
    renderer.drawTriangles(triangles, texture.get());
}

} // namespace engine
