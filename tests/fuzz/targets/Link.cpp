#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"
#include "services/notification/NotificationHandler.h"

/// The input is the payload of a deep link, which the launched game reports to its analytics file.
void fuzz::tryInput(const std::string& input) {
    FuzzedGame& game = FuzzedGame::fresh();
    if (static bool launched = false; !std::exchange(launched, true))
        game.launchAndLookAround();
    vantorel::notification::NotificationHandler::getInstance()->onDeepLinkClicked(input);
}
