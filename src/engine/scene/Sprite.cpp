/*
 * Shows a region of a texture as one quad. The factories and setters that take a path or a frame
 * name all end in the setter that takes a frame, which stores it and adopts its size. Since draw()
 * uses the content size, a size set afterwards stretches the picture, until the next frame resets
 * it.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/SpriteFrameCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(anchor::Middle);
}

RefPtr<Sprite> Sprite::create() {
    return makeNode<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& path) {
    return createWithFrame(SpriteFrame::createWithFile(path));
}

RefPtr<Sprite> Sprite::createWithFrameName(const std::string& frameName) {
    return createWithFrame(SpriteFrameCache::instance().get(frameName));
}

RefPtr<Sprite> Sprite::createWithFrame(RefPtr<SpriteFrame> frame) {
    auto sprite = create();
    sprite->setSpriteFrame(std::move(frame));
    return sprite;
}

bool Sprite::setTexture(const std::string& path) {
    setSpriteFrame(SpriteFrame::createWithFile(path));
    // createWithFile() never yields null, so the texture can be asked directly; a failed load
    // shows as an invalid texture.
    return getTexture()->isValid();
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::instance().get(frameName));
    return getTexture()->isValid();
}

// Null takes the picture away: nothing is drawn, but the content size stays as it was.
void Sprite::setSpriteFrame(RefPtr<SpriteFrame> value) {
    spriteFrame = std::move(value);
    if (spriteFrame) {
        setContentSize(spriteFrame->getContentSize());
    }
}

Texture* Sprite::getTexture() const {
    return spriteFrame ? spriteFrame->getTexture() : nullptr;
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (spriteFrame) {
        const Quad quad = Quad::fromRect({{}, getContentSize()}, toWorld);
        renderer.drawQuad(*getTexture(), spriteFrame->getRegion(), quad, getDisplayedColor());
    }
}

} // namespace engine
