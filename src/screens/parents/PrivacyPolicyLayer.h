/*
 * Declares the layer whose static scene() hands out the page's scene.
 */
#pragma once

#include "shell/app/VantorelLayerBase.h"

/// The privacy page.
class PrivacyPolicyLayer : public VantorelLayerBase {
public:
    static engine::RefPtr<engine::Scene> scene();
};
