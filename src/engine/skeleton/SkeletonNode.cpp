/*
 * Puts a skeleton into the scene: it loads the data and page textures through their caches,
 * advances the animations on each update and draws the resulting parts as quads. The skeleton
 * works in the file's units, and `unitsToPoints` is applied before the node's own transform both
 * for drawing and for the bounding box. Signals are handed to the listeners only after the
 * skeleton has finished its step.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonCache.h"

namespace engine {

RefPtr<SkeletonNode> SkeletonNode::create(const std::string& skeletonPath, const std::string& atlasPath,
                                          float unitScale) {
    const auto& entry = SkeletonCache::instance().get(skeletonPath, atlasPath);
    std::vector<RefPtr<Texture>> pages;
    // The textures keep the order of the atlas's pages, because draw() picks them by a region's
    // page index.
    for (const auto& path : entry.pagePaths)
        pages.push_back(TextureCache::instance().get(path));
    return makeNode<SkeletonNode>(entry.data, std::move(pages), unitScale);
}

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data, std::vector<RefPtr<Texture>> pages,
                           float unitScale)
    : skeleton(std::move(data)), pages(std::move(pages)), unitsToPoints{.a = unitScale, .d = unitScale} {}

void SkeletonNode::setCompletionListener(std::function<void(int)> listener) {
    completionListener = std::move(listener);
}

void SkeletonNode::setEventListener(std::function<void(int, const SkeletonEvent&)> listener) {
    eventListener = std::move(listener);
}

void SkeletonNode::setPosing(bool on) {
    // The pose has stood still while posing was off, so it is caught up here instead of waiting
    // for the next update. If posing was already on, there is nothing to catch up.
    if (on && !posing)
        skeleton.takeUpPose();
    posing = on;
}

Rect SkeletonNode::getBoundingBox() const {
    return skeleton.getBounds(getNodeToParentTransform() * unitsToPoints);
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float seconds) {
    // The signals are a list of their own, so a listener can set or clear tracks without
    // disturbing this loop.
    for (const auto [track, event] : skeleton.advance(seconds, posing)) {
        // Each listener is called through a copy, since it may replace itself.
        if (event) {
            if (const auto listener = eventListener)
                listener(track, *event);
        } else if (const auto listener = completionListener) {
            listener(track);
        }
    }
}

void SkeletonNode::draw(Renderer& renderer, const Affine& toWorld) {
    const Color nodeColor = getDisplayedColor();
    // Parts come back to front, so drawing them in this order lets later slots cover earlier ones.
    for (const auto& [attachment, transform, tint] : skeleton.getParts(toWorld * unitsToPoints)) {
        renderer.drawQuad(*pages[attachment->region.page], attachment->region.rect,
                          Quad::fromRect(attachment->rect(), transform),
                          nodeColor * Color::fromFloats(tint.red, tint.green, tint.blue, tint.alpha));
    }
}

} // namespace engine
