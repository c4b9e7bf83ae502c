/*
 * Makes the landscape from a board or a theme index; only the first way writes to the log.
 */
#include "level/backgrounds/MansionTheme.h"

#include "shell/platform/CLSLOG.h"

engine::RefPtr<MansionTheme> MansionTheme::create(const GameBoard* board) {
    CLSLOG("Mansion theme is created");
    return engine::makeNode<MansionTheme>(board);
}

engine::RefPtr<MansionTheme> MansionTheme::create(int themeIndex) {
    return engine::makeNode<MansionTheme>(themeIndex);
}
