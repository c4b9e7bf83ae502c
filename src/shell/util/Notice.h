#pragma once

#include "shell/localisation/LocaleText.h"
#include "shell/platform/NativeAlert.h"

/// An alert of two texts from the table, whose only button is OK.
inline void showNotice(const std::string& titleKey, const std::string& messageKey) {
    NativeAlert::show(getLocaleText(titleKey), getLocaleText(messageKey), getLocaleText("str_ok"));
}
