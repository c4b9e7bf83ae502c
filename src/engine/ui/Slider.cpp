/*
 * Joins a background, a LoadingBar and an optional thumb into one widget. The bar holds the value,
 * so its limits of 0 and 100 are the slider's too, and setValue keeps the thumb in step.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"

namespace engine {

RefPtr<Slider> Slider::create(RefPtr<Sprite> background, RefPtr<Sprite> progress, RefPtr<Sprite> thumb) {
    return makeNode<Slider>(std::move(background), std::move(progress), std::move(thumb));
}

Slider::Slider(RefPtr<Sprite> backgroundPicture, RefPtr<Sprite> progressPicture, RefPtr<Sprite> thumbPicture)
    : background(std::move(backgroundPicture)),
      progress(makeNode<LoadingBar>(std::move(progressPicture))),
      thumb(std::move(thumbPicture)) {
    const Size size = background->getContentSize();
    Widget::setContentSize(size);
    background->setPosition(size.centre());
    progress->setPosition(size.centre());
    addChild(background);
    addChild(progress);
    addChild(thumb);
    setValue(0);
}

float Slider::getValue() const {
    return progress->getPercent();
}

void Slider::setValue(float value) {
    progress->setPercent(value);
    const Rect bar = progress->getBoundingBox();
    // Reads the value back after clamping, so 150 leaves the thumb at the right end. At 40, a bar
    // 200 wide has it 80 points from its left edge.
    if (thumb)
        thumb->setPosition(bar.origin + bar.size.at({getValue() / 100, 0.5f}));
}

} // namespace engine
