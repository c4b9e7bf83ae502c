#pragma once

/// Names on `engine::notifications()` that the puzzle elements post and the tips wait for.
namespace PuzzleNotification {

inline constexpr const char* SnappedToSimpleConnector = "snapped_to_simple_connector";
inline constexpr const char* SnappedToMovingTriangleConnector = "snapped_to_moving_triangle_connector";
inline constexpr const char* SnappedToBeamBalanceConnector = "snapped_to_beam_balance_connector";
inline constexpr const char* DisconnectedFromBeamBalanceConnector = "disconnected_from_beam_balance_connector";
/// The payload is the connector.
inline constexpr const char* TriangleMoved = "triangle_moved";

/// After every tap on any factory, whether or not it gave anything.
inline constexpr const char* TappedOnBlockFactory = "tapped_on_block_factory";
/// After every press of the launch button, with a balloon or without.
inline constexpr const char* TappedOnLaunchButton = "tapped_on_launch_button";

// The payload of these three is the power-up.
/// Posted inside the world's step.
inline constexpr const char* PlayerPowerUpCollision = "player_powerup_collision";
inline constexpr const char* PowerUpCollected = "powerup_collected";
inline constexpr const char* PowerUpAnimationFinished = "powerup_animation_finished";

} // namespace PuzzleNotification
