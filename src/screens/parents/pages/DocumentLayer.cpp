/*
 * Shows a document of the page host as a scene of its own. sceneWith wraps the layer, and on
 * entering the layer tracks the start, adds the hand button and then either the page with its
 * title or, with no network, a notice. All that varies comes from the Document given to the
 * constructor.
 */
#include "screens/parents/pages/DocumentLayer.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "screens/parents/pages/PageView.h"
#include "services/tracking/Tracking.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/settings/DeploymentSettings.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/Notice.h"

#include <cmath>

using namespace engine;

namespace {

constexpr const char* BackPicture = "Assets/image/vantorel/subscription/back.png";
// The page takes 0.9 of the height, so the band runs from 0.9 to 1 and its middle is at 0.95.
constexpr float BandMiddle = 0.95f;

} // namespace

RefPtr<Scene> DocumentLayer::sceneWith(const RefPtr<DocumentLayer>& layer) {
    auto scene = Scene::create();
    layer->setName(layer->className());
    scene->addChild(layer, 0, PageLayerTag);
    return scene;
}

void DocumentLayer::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
    trackAction(document.trackerCategory, SharedConstants::Tracker::Start);
    // Added before the network check, so that the button is there offline too.
    addHandButton();
    if (AppDetails::isNetworkReachable()) {
        addPage();
        addTitle();
    } else {
        showNotice("str_no_internet", document.offlineMessageKey);
    }
}

RefPtr<Button> DocumentLayer::intantiateBackButton() const {
    return Button::create(BackPicture);
}

void DocumentLayer::addHandButton() {
    Button* button = setupHandButton();
    // Truncated to a whole unit: a height of 768 gives 729.6, and so 729.
    button->setPositionY(std::trunc(winSize.height * BandMiddle));
    scaleToHeight(*button, winSize.height / 10);
}

void DocumentLayer::addPage() {
    const char* path = AppDetails::isUserCountryChina() ? document.pathInChina : document.path;
    const Size size(winSize.width, winSize.height * PageShareOfHeight);
    // Host and path are joined as they stand, so one of them must supply the slash.
    addChild(createPageView(DeploymentSettings::current().pageHost + path, size), 0, WebViewTag);
}

void DocumentLayer::addTitle() {
    const auto title = Label::create(getLocaleText(document.titleKey), FontUtil::headerFont(),
                                     static_cast<float>(FontUtil::mediumFontSize()));
    title->setPosition(winSize.at({0.5f, BandMiddle}));
    addChild(title, 0, PageTitleTag);
}
