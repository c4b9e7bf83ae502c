#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its middle stretches to fill the content size. The corners are each
/// a third of the picture, and shrink where they would not fit.
class NinePatchSprite : public Sprite {
public:
    static RefPtr<NinePatchSprite> create();
    static RefPtr<NinePatchSprite> create(const std::string& path);
    static RefPtr<NinePatchSprite> createWithFrameName(const std::string& frameName);

    /// While off, the whole picture stretches as a plain sprite's does. On at first.
    void setSlicingEnabled(bool value) { slicingEnabled = value; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    PixelRect getMiddle() const;

    bool slicingEnabled = true;
};

} // namespace engine
