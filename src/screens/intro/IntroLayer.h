#pragma once

#include "shell/app/VantorelLayerBase.h"

/// The first-launch intro. It tells its parent, a ConvertWebpToPng, when it has ended.
class IntroLayer : public VantorelLayerBase {
public:
    static engine::RefPtr<IntroLayer> create();
};
