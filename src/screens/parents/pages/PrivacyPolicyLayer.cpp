/*
 * Supplies the details that make a DocumentLayer show the privacy policy: two page paths, a title
 * key, an offline message key and a tracker category, while scene() wraps a newly created layer by
 * way of sceneWith.
 */
#include "screens/parents/pages/PrivacyPolicyLayer.h"

#include "engine/scene/Scene.h"
#include "shell/SharedConstants.h"

using namespace engine;

RefPtr<PrivacyPolicyLayer> PrivacyPolicyLayer::create() {
    return makeNode<PrivacyPolicyLayer>();
}

RefPtr<Scene> PrivacyPolicyLayer::scene() {
    return sceneWith(create());
}

PrivacyPolicyLayer::PrivacyPolicyLayer()
    : DocumentLayer({.path = Path,
                     .pathInChina = "/vantorel-website-pages/PrivacyPolicyChinese.html",
                     .titleKey = "Privacy Policy",
                     .offlineMessageKey = "str_connect_to_internet",
                     .trackerCategory = SharedConstants::Tracker::PrivacyPolicy}) {}
