/*
 * Works out which app is running, sends the player to its store page and asks once for a rating.
 * The package id from AppDetails selects the name, the store link and the iOS identifier. A rating
 * request passes through showRatingPromptWithSelector, whose caller gets its follow-up whether the
 * alert is shown, refused or skipped. A yes leads on through takeThemToAppStore to the market
 * link.
 */
#include "shell/util/VantorelUtil.h"

#include "engine/core/Controller.h"
#include "engine/core/View.h"
#include "engine/scene/Scene.h"
#include "services/analytics/RaiseEvent.h"
#include "services/tracking/Tracking.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/edition/PackageIds.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"
#include "shell/util/RatingAlert.h"

#include <algorithm>
#include <array>

using namespace engine;
namespace Tracker = SharedConstants::Tracker;

namespace {

constexpr float FollowUpDelay = 0.01f;

struct StoreListing {
    const char* packageId;
    const char* name;
};

// Stands in for any package id that the table lacks, which is why the paid Tally Arches has no row
// there.
constexpr StoreListing DefaultListing{PackageId::TallyArchesPaid, "Figure Craft"};
constexpr std::array<StoreListing, 5> Listings{{{PackageId::PivotPuzzleFree, "Pivot Puzzle Free"},
                                                {PackageId::PivotPuzzlePaid, "Pivot Puzzle"},
                                                {PackageId::TallyArchesFree, "Figure Craft - Free"},
                                                {PackageId::SumLanternFree, "Sum Lantern - Free"},
                                                {PackageId::SumLanternPaid, "Sum Lantern"}}};

StoreListing runningListing() {
    const auto* found = std::ranges::find(Listings, AppDetails::getAppIdentifier(), &StoreListing::packageId);
    return found == Listings.end() ? DefaultListing : *found;
}

} // namespace

void VantorelUtil::takeThemToAppStore() {
    takeThemToAppStoreForApp(runningListing().packageId);
}

void VantorelUtil::takeThemToAppStoreForApp(const std::string& packageId) {
    CLSLOG("#######Taking them to the appstore: %s", packageId.c_str());
    // The visit is tracked and the event raised before the link is opened.
    trackAction(Tracker::Setup, Tracker::AppStoreAppOpenedForRating);
    vantorel::analytics::raiseEvent(SharedConstants::Event::StoreOpenedForRating);
    controller().getView()->openUrl(formatText("market://details?id=%s", {packageId}));
}

void VantorelUtil::showRatingPromptWithSelector(RefCounted* target, std::function<void()> selector) {
    // The RefPtr keeps the target alive until the player answers, which may be long after this
    // method returns. The running scene is looked up when the follow-up is due, not when the
    // prompt is requested.
    const auto followUp = [target = RefPtr(target), selector = std::move(selector)] {
        if (selector)
            performSelectorWithObjectAfterDelay(selector, FollowUpDelay, controller().getRunningScene(), target.get());
    };
    // The flag is set before the alert opens, so a second request made while it is still showing
    // goes straight to its follow-up.
    if (std::exchange(ratingPromptShown, true)) {
        followUp();
        return;
    }

    const auto onAnswer = [followUp](int /*tag*/, NativeAlert::ButtonType button) {
        CLSLOG("Got the mmessage: %d", static_cast<int>(button));
        followUp();
        // Any button but the first counts as a no.
        if (button == NativeAlert::ButtonType::First) {
            trackRatingAnswer(true);
            takeThemToAppStore();
        } else {
            trackRatingAnswer(false);
        }
    };
    showRatingAlert("str_give_review", onAnswer);
}

std::string VantorelUtil::getAppName() {
    return runningListing().name;
}

// Unlike getAppName there is no default here: an id without an entry, such as the paid Pivot
// Puzzle, gives an empty string.
std::string VantorelUtil::getAppIOSIdentifier() {
    static const std::map<std::string, std::string> identifiers{
        {PackageId::CS1Free, "900000001"},        {PackageId::CS2Free, "900000002"},
        {PackageId::CS2MultiFree, "900000003"},   {PackageId::PivotPuzzleFree, "900000004"},
        {PackageId::SumLanternFree, "900000005"}, {PackageId::TallyArchesFree, "900000006"}};
    const auto found = identifiers.find(AppDetails::getAppIdentifier());
    return found == identifiers.end() ? "" : found->second;
}
