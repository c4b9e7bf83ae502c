#pragma once

/// The names in a level's map file that more than one reader needs, and the limits of what a map may ask for.
namespace MapFormat {

inline constexpr const char* SettingsGroup = "mapProperties";
inline constexpr const char* LevelObjectsGroup = "levelObjects";
inline constexpr const char* CollisionGroup = "collision";
inline constexpr const char* ConnectorsGroup = "connectors";
inline constexpr const char* UserInputObjectsGroup = "userInputObjects";
inline constexpr const char* PowerUpsGroup = "powerUps";
inline constexpr const char* FinalGameScreenGroup = "finalGameScreen";

/// No number of a block, weight, gap or fire is larger. Logs are sprites, and sums must not overflow.
constexpr int LargestValue = 10000;

/// Whether a map may give this as the number of a block, an amount of water or the length of a gap.
constexpr bool isCount(int value) {
    return value >= 1 && value <= LargestValue;
}

/// Whether a map may give this as the number of a weight; a negative one is a balloon.
constexpr bool isWeight(int value) {
    return value != 0 && value >= -LargestValue && value <= LargestValue;
}

} // namespace MapFormat
