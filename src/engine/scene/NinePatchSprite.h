#pragma once

#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {

/// A sprite whose corners keep their size while its middle stretches to fill the content size. The corners are each
/// a third of the picture unless `setCapInsets` says otherwise, and shrink where they would not fit.
class NinePatchSprite : public Sprite {
public:
    static RefPtr<NinePatchSprite> create();
    static RefPtr<NinePatchSprite> create(const std::string& path);
    static RefPtr<NinePatchSprite> createWithFrameName(const std::string& frameName);

    /// The part that stretches, in points from the picture's top-left corner.
    void setCapInsets(const Rect& middle) { capInsets = middle; }
    /// While off, the whole picture stretches as a plain sprite's does. On at first.
    void setSlicingEnabled(bool value) { slicingEnabled = value; }
    bool isSlicingEnabled() const { return slicingEnabled; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    PixelRect getMiddle() const;

    std::optional<Rect> capInsets;
    bool slicingEnabled = true;
};

} // namespace engine
