/*
 * Shows the printables page and handles what comes back from it. On entering, the layer takes its
 * size, checks the network and loads an address built from the settings and the student's grade,
 * keeping the view hidden until the page has loaded. Links for the mail app or a store go to the
 * platform instead of the web view, and messages from the page start worksheet downloads.
 */
#include "screens/parents/pages/PrintablesLayer.h"

#include "data/models/GradeModel.h"
#include "engine/core/Controller.h"
#include "engine/core/View.h"
#include "screens/parents/pages/PageView.h"
#include "services/analytics/RaiseEvent.h"
#include "services/printable/PrintableGateway.h"
#include "services/tracking/Tracking.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"
#include "shell/settings/DeploymentSettings.h"
#include "shell/settings/Session.h"

using namespace engine;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr const char* PrintablesEvent = "Printables";

// "G1" to "G5" give "1" to "5". Any other code, such as "G6" or an empty one, counts as
// kindergarten.
std::string gradeIdOf(const std::string& code) {
    const bool numbered = code.size() == 2 && code[0] == 'G' && code[1] >= '1' && code[1] <= '5';
    return numbered ? code.substr(1) : GradeModel::KindergartenCode;
}

/// What the platform is asked to open for a link that belongs to another app; nothing for a page.
std::optional<std::string> addressForOtherApp(const Url& url) {
    const bool appleStore = url.getHost() == "apps.apple.com" || url.getHost() == "itunes.apple.com";
    if (url.getScheme() == "mailto" || (url.isSecure() && appleStore))
        return url.getText();
    // The query is passed on whole, so "id=abc&hl=en" stays as it is. If it starts with another
    // parameter, the link is loaded as an ordinary page.
    if (url.isSecure() && url.getHost() == "play.google.com" && url.getPath() == "/store/apps/details" &&
        url.getQuery().starts_with("id="))
        return "market://details?" + url.getQuery();
    return std::nullopt;
}

// Returns false once a link has gone to the platform, so that the web view does not load it as
// well.
bool shouldStartLoading(const Url& url) {
    const auto address = addressForOtherApp(url);
    if (address)
        controller().getView()->openUrl(*address);
    return !address;
}

void onMessage(const std::string& message, const Url& sender) {
    if (message.empty())
        return;
    // Links lead anywhere, but only the printables host may start a download.
    const auto host = Url::parse(DeploymentSettings::current().printablesHost);
    // The message is resolved against the address of the page that sent it, so it may be a
    // relative path. A message that cannot be resolved ends in the log, like one from another
    // host.
    const auto worksheet = sender.resolve(message);
    if (host && sender.belongsTo(*host) && worksheet)
        vantorel::printable::PrintableGateway::getInstance()->downloadPDF(worksheet->getText());
    else
        CLSLOG("PrintablesLayer| Ignored a message from %s", sender.describe().c_str());
}

} // namespace

RefPtr<PrintablesLayer> PrintablesLayer::create() {
    return makeNode<PrintablesLayer>();
}

// Keeps the values for later: onEnter applies the size, and buildAddress reads appsOnly.
bool PrintablesLayer::initWithBackgroundContentSize(Size size, bool onlyApps) {
    pageSize = size;
    appsOnly = onlyApps;
    winSize = controller().getWindowSize();
    return true;
}

void PrintablesLayer::onEnter() {
    VantorelLayerBase::onEnter();
    setUserInteractionEnabled(true);
    trackAction(Tracker::Parent, Tracker::Printables, Tracker::Unknown);
    trackStage(Tracker::Printables);
    // This must come before addPrintablesWebPage, which sizes the web view by the layer's content
    // size.
    setContentSize(pageSize);
    vantorel::analytics::raiseEvent(PrintablesEvent);

    if (AppDetails::isNetworkReachable())
        addPrintablesWebPage();
    else
        NativeAlert::show(getLocaleText("No Internet Connectivity"),
                          getLocaleText("Connect to internet to see the latest printables"), getLocaleText("Ok"));
}

void PrintablesLayer::addPrintablesWebPage() {
    createActivityIndicator();
    const auto view = createPageView(buildAddress(), getContentSize());
    // The callbacks live in the view, so the one that shows it holds a plain pointer; a counted
    // one would keep the view alive through itself.
    view->setCallbacks({
        .shouldStartLoading = shouldStartLoading,
        .didFinishLoading =
            [this, shown = view.get()] {
                removeActivityIndicator();
                shown->setVisible(true);
            },
        .didFailLoading = [this] { onPageFailed(); },
        .didReceiveMessage = onMessage,
    });
    // Only a finished load makes the view visible. Until then the activity indicator is shown, and
    // after a failure the view stays hidden behind the alert.
    view->setVisible(false);
    addChild(view);
}

std::string PrintablesLayer::buildAddress() const {
    const DeploymentSettings& settings = DeploymentSettings::current();
    const std::string gradeId = gradeIdOf(Session::getSharedInstance()->getLoggedInStudentGradeCode());
    // The token is encoded because a character such as "&" in it would end the parameter early.
    // For grade "G3" the address carries gradeId=3, and the last two parameters are added only for
    // the apps-only page.
    return settings.printablesHost + "/?token=" + Url::encode(settings.printablesAccessToken) +
           formatText("&customerType=%s&isAndroid=%s&gradeId=%s&isDownloadPrintableFlow=true",
                      {"paid", "true", gradeId}) +
           (appsOnly ? "&appsOnly=true&clearcache=true" : "");
}

void PrintablesLayer::onPageFailed() {
    removeActivityIndicator();
    NativeAlert::show(getLocaleText("Failed"),
                      getLocaleText("Failed loading the printables, please try again after some time."),
                      getLocaleText("Ok"));
}
