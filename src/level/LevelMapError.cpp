/*
 * Joins the file name and the reason into one message, which goes to the log while the player gets
 * a general notice.
 */
#include "level/LevelMapError.h"

#include "shell/platform/CLSLOG.h"
#include "shell/util/Notice.h"

LevelMapError::LevelMapError(const std::string& fileName, const std::string& reason)
    : std::runtime_error("Cannot open the level " + fileName + ": " + reason) {}

void LevelMapError::report() const {
    CLSLOG("%s", what());
    showNotice("str_level_damaged_title", "str_level_damaged_message");
}
