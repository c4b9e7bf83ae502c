/*
 * Steps a count by one and then tells observers; the test against the largest int keeps the
 * increment from overflowing, which is undefined for a signed int.
 */
#include "puzzle/powerups/PowerUpManager.h"

#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"

#include <limits>

void PowerUpManager::add(int& count) {
    if (count < std::numeric_limits<int>::max())
        ++count;
    engine::notifications().post(LevelNotification::PowerUpCountUpdated);
}

void PowerUpManager::consume(int& count) {
    if (count <= 0)
        return;
    --count;
    engine::notifications().post(LevelNotification::PowerUpCountUpdated);
}
