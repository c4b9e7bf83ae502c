#pragma once

/// The pictures of the message popup, and the names of its children.
namespace IMAGEPATH {

inline constexpr const char* BACKGROUND_IMAGE = "ui-assets/popup_card.png";
inline constexpr const char* OK_BUTTON = "ui-assets/ok_button.png";

inline constexpr const char* BACKGROUND = "background";
inline constexpr const char* MESSAGE = "message";

} // namespace IMAGEPATH
