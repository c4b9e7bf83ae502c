#pragma once

#include "shell/app/VantorelLayerBase.h"

/// The parents' area.
class ParentScene : public VantorelLayerBase {
public:
    static engine::RefPtr<engine::Scene> scene(bool gatePassed);
};
