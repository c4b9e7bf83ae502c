#pragma once

/// Names on `engine::notifications()`, without a payload unless one is named. The tips files wait for many of them.
namespace LevelNotification {

/// Right after every step of the world; LevelObject::afterPhysicsStep() is the way to wait for it.
inline constexpr const char* AfterPhysicsUpdate = "after_physics_update";
/// Every frame, after AfterPhysicsUpdate.
inline constexpr const char* OnUpdate = "on_update";

inline constexpr const char* LevelLoaded = "level_loaded";
/// The level is won or lost. May be posted inside the world's step.
inline constexpr const char* PlayerReachedExit = "player_reached_exit";
/// Opens the result overlay. The payload, if any, is a boxed int: the GameEndReason that a challenge came to.
inline constexpr const char* ShowOutroScreen = "show_outrow_screen";
inline constexpr const char* ExitLevel = "exit_level";

inline constexpr const char* PlayerStartedMoving = "player_started_moving";
inline constexpr const char* PlayerStoppedMoving = "player_stopped_moving";
inline constexpr const char* BlockJoined = "block_joined";
inline constexpr const char* BlockSliced = "block_sliced";
inline constexpr const char* BlockRemoved = "block_removed";
inline constexpr const char* PowerUpCountUpdated = "power_up_count_updated";
inline constexpr const char* CountdownTimerFinished = "countdownTimerFinished";
inline constexpr const char* FinishedExecutingTips = "FinishedExecutingTips";

} // namespace LevelNotification

/// Names on `engine::customEvents()`.
namespace LevelEvent {

/// The way is open. The payload is the connector that was filled, or none at the start of the run.
inline constexpr const char* BridgeBuilt = "bridge_built";
/// The payload is a boxed int: the amount.
inline constexpr const char* WaterProduced = "waterProduced";
/// The payload is a boxed true.
inline constexpr const char* CountdownTimerFinished = LevelNotification::CountdownTimerFinished;

} // namespace LevelEvent
