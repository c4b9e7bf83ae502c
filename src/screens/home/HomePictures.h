#pragma once

/// The landscape behind Home and the intro.
namespace HomePictures {
inline constexpr const char* Background = "Game-Assets/image/vantorel/login/backgrounds/background.png";
inline constexpr const char* Land = "Game-Assets/image/vantorel/login/backgrounds/land.png";
} // namespace HomePictures
