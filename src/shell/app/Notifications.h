#pragma once

/// Asks a running level to open its pause menu.
constexpr auto AutoPauseNotification = "trigger_autopause";
/// Asks it to close the menu again.
constexpr auto AutoUnpauseNotification = "trigger_autounpause";
