#include "level/LevelMapError.h"

#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/platform/NativeAlert.h"

LevelMapError::LevelMapError(const std::string& fileName, const std::string& reason)
    : std::runtime_error("Cannot open the level " + fileName + ": " + reason) {}

void LevelMapError::report() const {
    CLSLOG("%s", what());
    NativeAlert::show(getLocaleText("str_level_damaged_title"), getLocaleText("str_level_damaged_message"),
                      getLocaleText("str_ok"));
}
