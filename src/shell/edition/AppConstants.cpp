/*
 * Picks the names, ids and gravity that differ between the editions of the app. AppDetails tells
 * which edition is running. The first call of getInstance() fixes the constants for the rest of
 * the run, whereas the free suffix and the gravity are worked out at each call.
 */
#include "shell/edition/AppConstants.h"

#include "shell/edition/AppDetails.h"

#include <box2d/b2_world.h>

namespace {

// Negative values pull down the y axis. Tally Arches falls three times as hard as the default.
constexpr float TallyArchesGravity = -30;
constexpr float PivotPuzzleGravity = -15;
constexpr float DefaultGravity = -10;

// Just the display name and the web id depend on whether the edition is free; both app labels are
// filled in either way. Other editions get empty texts and the default code "unknown".
AppConstants constantsOfRunningEdition() {
    if (AppDetails::isTallyArchesApp()) {
        const bool free = AppDetails::isTallyArchesFreeApp();
        return {.analyticsAppLabel = "Figure Craft Android",
                .freeAppLabel = "Figure Craft Free Android",
                .displayName = free ? "Tally Arches Free" : "Tally Arches",
                .webAnalyticsId = free ? "UA-31807749-03" : "UA-31807749-04",
                .appCode = "numbers"};
    }
    if (AppDetails::isPivotPuzzleApp()) {
        const bool free = AppDetails::isPivotPuzzleFreeApp();
        return {.analyticsAppLabel = "Pivot Puzzle Android",
                .freeAppLabel = "Pivot Puzzle Free Android",
                .displayName = free ? "Pivot Puzzle Free" : "Pivot Puzzle",
                .webAnalyticsId = free ? "UA-31807749-08" : "UA-31807749-07",
                .appCode = "pivotpuzzle"};
    }
    if (AppDetails::isSumLanternApp()) {
        const bool free = AppDetails::isSumLanternFreeApp();
        return {.analyticsAppLabel = "Ember Tide Android",
                .freeAppLabel = "Ember Tide Free Android",
                .displayName = free ? "Sum Lantern Free" : "Sum Lantern",
                .webAnalyticsId = free ? "UA-31807749-11" : "UA-31807749-10",
                .appCode = "sumlantern"};
    }
    return {};
}

// Also covers the CS editions, for which constantsOfRunningEdition() has no branch. A free one of
// these therefore gets the app code "unknown_free".
bool isFreeEdition() {
    return AppDetails::isTallyArchesFreeApp() || AppDetails::isPivotPuzzleFreeApp() ||
           AppDetails::isSumLanternFreeApp() || AppDetails::isCS1FreeApp() || AppDetails::isCS2FreeApp() ||
           AppDetails::isCS2MultiFreeApp();
}

float gravity() {
    if (AppDetails::isTallyArchesApp())
        return TallyArchesGravity;
    return AppDetails::isPivotPuzzleApp() ? PivotPuzzleGravity : DefaultGravity;
}

} // namespace

const AppConstants* AppConstants::getInstance() {
    // Built at the first call and kept until the program ends, so the pointer stays valid and
    // callers must not delete it.
    static const AppConstants instance = constantsOfRunningEdition();
    return &instance;
}

std::string AppConstants::getAppCode() {
    // The free edition of Tally Arches gives "numbers_free", the paid one "numbers".
    return getInstance()->appCode + (isFreeEdition() ? "_free" : "");
}

std::unique_ptr<b2World> AppConstants::getWorld() {
    // The caller owns the world, and two calls give two separate ones.
    return std::make_unique<b2World>(b2Vec2(0, gravity()));
}
