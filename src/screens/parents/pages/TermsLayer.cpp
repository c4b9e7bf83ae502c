/*
 * Configures DocumentLayer for the terms of use; beyond its factories and class name the layer
 * adds no behaviour, so changes to how a page loads or looks belong in the base class.
 */
#include "screens/parents/pages/TermsLayer.h"

#include "engine/scene/Scene.h"
#include "shell/SharedConstants.h"

using namespace engine;

RefPtr<TermsLayer> TermsLayer::create() {
    return makeNode<TermsLayer>();
}

RefPtr<Scene> TermsLayer::scene() {
    return sceneWith(create());
}

TermsLayer::TermsLayer()
    : DocumentLayer({.path = "/vantorel-website-pages/VANTORELTERMSOFUSEpublished.html",
                     .pathInChina = "/vantorel-website-pages/VANTORELTERMSOFUSEchinese.html",
                     .titleKey = "str_terms",
                     .offlineMessageKey = "str_no_internet_terms",
                     .trackerCategory = SharedConstants::Tracker::Terms}) {}
