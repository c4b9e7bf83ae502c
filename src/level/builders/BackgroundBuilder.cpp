/*
 * Chooses the landscape class by edition: MansionTheme for the Pivot Puzzle app and BridgingTheme
 * for the others. The theme inside that class then follows from the board's level.
 */
#include "level/builders/BackgroundBuilder.h"

#include "level/backgrounds/BridgingTheme.h"
#include "level/backgrounds/MansionTheme.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

RefPtr<LevelBackgroundLayer> BackgroundBuilder::build() const {
    if (AppDetails::isPivotPuzzleApp()) {
        CLSLOG("FC_TUMBLEWEAVER MansionTheme");
        return MansionTheme::create(getGameBoard());
    }
    CLSLOG("%s", AppDetails::isSumLanternApp() ? "FC_FIRE_WATER BridgingTheme" : "BridgingTheme");
    return BridgingTheme::create(getGameBoard());
}
