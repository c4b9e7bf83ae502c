#pragma once

#include "screens/parents/pages/DocumentLayer.h"

/// The privacy policy.
class PrivacyPolicyLayer : public DocumentLayer {
public:
    static engine::RefPtr<PrivacyPolicyLayer> create();
    static engine::RefPtr<engine::Scene> scene();

    PrivacyPolicyLayer();
    std::string className() const override { return "PrivacyPolicyLayer"; }

    /// The page's path on the page host.
    static constexpr const char* Path = "/vantorel-website-pages/PrivacyPolicy.html";
};
