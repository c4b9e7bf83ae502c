#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar;
class Sprite;

/// Shows a value from 0 to 100 as a bar on a background, with a thumb at its end. As large as the background.
class Slider : public Widget {
public:
    /// The thumb may be null.
    static RefPtr<Slider> create(RefPtr<Sprite> background, RefPtr<Sprite> progress, RefPtr<Sprite> thumb);

    Slider(RefPtr<Sprite> background, RefPtr<Sprite> progress, RefPtr<Sprite> thumb);

    float getValue() const;
    void setValue(float value);

    /// Children of the slider, each with an opacity of its own.
    Sprite& getBackground() const { return *background; }
    LoadingBar& getProgress() const { return *progress; }

private:
    RefPtr<Sprite> background;
    RefPtr<LoadingBar> progress;
    RefPtr<Sprite> thumb;
};

} // namespace engine
