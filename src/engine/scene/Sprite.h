#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace engine {

/// A picture, stretched over the node's content size. Giving it a picture sets that size to the picture's.
///
/// A missing or damaged picture is reported as an asset problem and leaves an invisible sprite of one pixel.
class Sprite : public Node {
public:
    /// A sprite without a picture, of size zero.
    Sprite();

    static RefPtr<Sprite> create();
    static RefPtr<Sprite> create(const std::string& path);
    static RefPtr<Sprite> createWithFrameName(const std::string& frameName);
    static RefPtr<Sprite> createWithFrame(RefPtr<SpriteFrame> frame);

    /// These two answer whether the picture could be loaded.
    bool setTexture(const std::string& path);
    bool setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(RefPtr<SpriteFrame> value);

    /// Both are null until the sprite is given a picture.
    SpriteFrame* getSpriteFrame() const { return spriteFrame.get(); }
    Texture* getTexture() const;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    RefPtr<SpriteFrame> spriteFrame;
};

} // namespace engine
