#pragma once

#include <string>

/// The pictures and sounds that several kinds of level object share.
namespace LevelAssets {

/// The picture of an object that only its children make visible.
inline constexpr const char* Transparent = "Game-Assets/image/vantorel/levelObjects/TransparentButton.png";

inline constexpr const char* WhooshSound = "Assets/audio/sounds/userInputObject/whoosh_swish_small_02.aac";

/// A picture of one of the worlds.
inline std::string themed(const std::string& theme, const std::string& fileName) {
    return "Game-Assets/image/vantorel/background/" + theme + "/" + fileName;
}

} // namespace LevelAssets
