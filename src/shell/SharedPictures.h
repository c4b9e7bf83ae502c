#pragma once

/// The pictures that more than one folder shows.
namespace SharedPictures {
/// Stretched over the window, it dims what lies beneath.
inline constexpr const char* Mask = "Assets/image/vantorel/layermask.png";
inline constexpr const char* ResultSheet = "Game-Assets/image/vantorel/result/outro.plist";
/// A frame of ResultSheet.
inline constexpr const char* PanelFrame = "OutroBackground.png";
/// Takes a key's place on the pad: 1 to 9, then 11 for the zero and 12 for delete.
inline constexpr const char* KeypadFormat = "Game-Assets/image/vantorel/parental_gate/numbers/%s.png";
inline constexpr const char* GreenButtonFrame = "green_button.png";
/// A nine-patch.
inline constexpr const char* TextField = "Assets/image/vantorel/buttons/text_field.9.png";
inline constexpr const char* WaterNozzle = "Game-Assets/image/vantorel/levelObjects/water_nozzel.png";
inline constexpr const char* OrangeBar = "Game-Assets/image/vantorel/levelObjects/OrangeBar.png";
inline constexpr const char* BackArrow = "Assets/image/vantorel/report/back.png";
} // namespace SharedPictures
