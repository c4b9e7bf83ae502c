#pragma once

#include "engine/core/WeakPtr.h"

#include <vector>

class SkeletonCharacter;

/// Knows who takes part in an encounter. Where there are too few characters, the answer is null.
class EventContext : public engine::RefCounted {
public:
    /// The good character is not kept alive.
    void setGoodCharacter(SkeletonCharacter* character);
    SkeletonCharacter* getGoodCharacter() const { return goodCharacter.get(); }

    virtual void addPlayer(SkeletonCharacter* character) = 0;
    /// The character's opponent.
    virtual SkeletonCharacter* getOtherCharacter(const SkeletonCharacter* character) const = 0;
    virtual SkeletonCharacter* getBadCharacter() const = 0;

private:
    engine::WeakPtr<SkeletonCharacter> goodCharacter;
};

/// An encounter of the first player with whichever other player is nearest.
class BaseEventContext : public EventContext {
public:
    using Players = std::vector<engine::RefPtr<SkeletonCharacter>>;

    void addPlayer(SkeletonCharacter* character) override;
    const Players& getPlayers() const { return players; }
    void setPlayers(Players characters) { players = std::move(characters); }

    SkeletonCharacter* getOtherCharacter(const SkeletonCharacter* character) const override;
    SkeletonCharacter* getBadCharacter() const override { return getOtherCharacter(getGoodCharacter()); }
    SkeletonCharacter* getOtherPlayerCharacter() const { return findClosestOtherPlayerCharacter(); }
    /// The second player, unless a later one is alive and nearer to the first.
    SkeletonCharacter* findClosestOtherPlayerCharacter() const;

private:
    Players players;
};
