#pragma once

/// What the level picker borrows from the result overlay.
namespace ResultAssets {
inline constexpr const char* Sheet = "Game-Assets/image/vantorel/result/outro.plist";
inline constexpr const char* PanelFrame = "OutroBackground.png";
} // namespace ResultAssets
