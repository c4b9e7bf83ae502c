/*
 * Declares a document page that takes no arguments, since its constructor fixes the whole
 * configuration.
 */
#pragma once

#include "screens/parents/pages/DocumentLayer.h"

/// The terms of use.
class TermsLayer : public DocumentLayer {
public:
    static engine::RefPtr<TermsLayer> create();
    static engine::RefPtr<engine::Scene> scene();

    TermsLayer();
    std::string className() const override { return "TermsLayer"; }
};
