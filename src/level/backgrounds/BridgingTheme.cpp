/*
 * Makes the landscape from a board or a theme index, and picks the list of theme folders by
 * edition.
 */
#include "level/backgrounds/BridgingTheme.h"

#include "shell/edition/AppDetails.h"

engine::RefPtr<BridgingTheme> BridgingTheme::create(const GameBoard* board) {
    return engine::makeNode<BridgingTheme>(board);
}

engine::RefPtr<BridgingTheme> BridgingTheme::create(int themeIndex) {
    return engine::makeNode<BridgingTheme>(themeIndex);
}

std::vector<std::string> BridgingTheme::getThemeIdentifiers() const {
    if (AppDetails::isSumLanternApp())
        return {"0", "1", "2", "3"};
    // The order matters, not the number: index 2 shows folder "5".
    return {"0", "1", "5", "4", "2"};
}
