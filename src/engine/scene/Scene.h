#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of one screen, as large as the window.
class Scene : public Node {
public:
    static RefPtr<Scene> create();

    Scene();
};

} // namespace engine
