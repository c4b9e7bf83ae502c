/*
 * Works out who opposes whom in an encounter.
 */
#include "presentation/characters/events/EventContext.h"

#include "presentation/characters/SkeletonCharacter.h"

#include <span>

void EventContext::setGoodCharacter(SkeletonCharacter* character) {
    goodCharacter = character;
}

void BaseEventContext::addPlayer(SkeletonCharacter* character) {
    players.emplace_back(character);
}

// Anyone but the good character faces the good character. The good character itself, or anyone
// when there is none, gets the player closest to the first one.
SkeletonCharacter* BaseEventContext::getOtherCharacter(const SkeletonCharacter* character) const {
    SkeletonCharacter* good = getGoodCharacter();
    return good && good != character ? good : findClosestOtherPlayerCharacter();
}

SkeletonCharacter* BaseEventContext::findClosestOtherPlayerCharacter() const {
    if (players.size() < 2)
        return nullptr;
    const auto distanceOf = [&](const SkeletonCharacter& other) {
        return other.getPosition().distance(players[0]->getPosition());
    };
    // The second player is the starting choice even if dead. Later ones must be alive and strictly
    // nearer, so a tie keeps the earlier player.
    SkeletonCharacter* closest = players[1].get();
    for (const auto& player : std::span(players).subspan(2))
        if (!player->getIsDead() && distanceOf(*player) < distanceOf(*closest))
            closest = player.get();
    return closest;
}
