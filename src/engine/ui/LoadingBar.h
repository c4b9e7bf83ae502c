#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// Shows its picture from the left, as far as the percentage. As large as the whole picture.
class LoadingBar : public Widget {
public:
    static RefPtr<LoadingBar> create(const std::string& file, float percent = 0);

    explicit LoadingBar(RefPtr<Sprite> picture);

    float getPercent() const { return percent; }
    /// Kept between 0 and 100.
    void setPercent(float value);

private:
    void draw(Renderer& renderer, const Affine& toWorld) override;

    RefPtr<Sprite> picture;
    float percent = 0;
};

} // namespace engine
