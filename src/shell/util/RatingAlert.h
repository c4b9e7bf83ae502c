#pragma once

#include "shell/platform/NativeAlert.h"

/// Asks for a review, and tells the tracker so. The first button is the one that agrees.
void showRatingAlert(const std::string& messageKey, NativeAlert::Callback onAnswer);
void trackRatingAnswer(bool agreed);
