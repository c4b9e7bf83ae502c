#pragma once

/// What a step tip changes.
enum class Element { BlockFactory, WaterFactory, PowerUpPanel, UserInputObjects, SnappedUserInputObjects };
