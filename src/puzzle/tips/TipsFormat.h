/*
 * Keeps the spelling of the JSON keys in one place, shared by the builder, which checks a step's
 * values, and the tips, which read them later. `AfterStart` is looked up in the file's root and
 * holds the list of steps; the others belong to a single step.
 */
#pragma once

/// The keys of a tips file.
namespace TipKey {
inline constexpr const char* AfterStart = "AfterStart";

inline constexpr const char* Type = "type";
inline constexpr const char* RepeatAfter = "repeatAfter";
inline constexpr const char* StartNotification = "startNotification";
inline constexpr const char* StopNotification = "stopNotification";
inline constexpr const char* DragNodeTag = "dragNodeTag";
inline constexpr const char* DropNodeTag = "dropNodeTag";
inline constexpr const char* NestedChildTag = "nestedChildTag";
inline constexpr const char* Weight = "weight";
inline constexpr const char* IsInverse = "isInverse";
inline constexpr const char* PowerUpTag = "power_up_tag";
inline constexpr const char* Voice = "voice";
inline constexpr const char* IsVisible = "isVisible";
inline constexpr const char* IsTouchEnabled = "isTouchEnabled";
inline constexpr const char* ZOrder = "zOrder";
} // namespace TipKey
