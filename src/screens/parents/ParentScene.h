#pragma once

#include "shell/app/VantorelLayerBase.h"

/// The parents' area.
class ParentScene : public VantorelLayerBase {
public:
    static constexpr int ParentViewTag = 98766;

    static engine::RefPtr<engine::Scene> scene(bool gatePassed);
};
