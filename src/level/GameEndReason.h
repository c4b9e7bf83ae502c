#pragma once

/// How an attempt at a level ended. The numbers travel in the payload of "show_outrow_screen".
enum class GameEndReason { Aborted, Win, TimeOver, WaterExhausted, PowerExhausted, FailedLockScreen };
