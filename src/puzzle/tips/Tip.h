#pragma once

#include "engine/core/RefPtr.h"

/// One step of a tutorial.
class Tip : public engine::RefCounted {
public:
    /// From here on the chain keeps itself alive until it ends or the level does.
    virtual void start();
};
