#pragma once

#include "presentation/characters/SkeletonCharacter.h"

/// The player character.
class Zupo : public SkeletonCharacter, public GoodCharacter, public BadCharacter {
public:
    /// The states, each with its face.
    enum Face { Angry, Pugg, Happy, Surprised, Ecstatic, Thinking };

    static constexpr auto IdleAnimation = "idle_waiting_thinking";
    static constexpr auto VictoryAnimation = "dab6";
    /// The editions' rigs name it differently.
    static const char* runAnimation();

    static engine::RefPtr<Zupo> create() { return make<Zupo>(); }
    /// Starts reading his skeleton on another thread, for a screen that is about to show him.
    static void prefetchSkeleton();

    bool initCharacter() override { return initCharacter(Thinking); }
    bool initCharacter(int initialState) override;
    bool initCharacterWithName(int initialState, const std::string& skeletonName);
    std::string className() const override { return "Zupo"; }

    /// Changes the face; the blink stays that of the state at loading.
    void setState(int newState) override;
    std::string getFaceExpressionForCurrentState() const;
    void resetCharacter() override;

    /// Starts the run.
    void onAboutToMoveSideways() override;
    void stopMovingSideways() override;
    void onAboutToMoveUp() override;
    void onAboutToConsumeConsumable() override;

    bool hasHealth() const override { return false; }
    IconSize computeIconSizeFromContext(Context) const override { return IconSize::Large; }

private:
    static constexpr auto SkeletonName = "yzupo";

    std::string getPrefix() const override { return GameRigsFolder; }
    bool hasFeelings() const override { return true; }
    std::map<std::string, std::string> getSlotVsAttachmentsForCurrentState() const override;
    void onResetCharacter() override { state = Thinking; }

    int state = Thinking;
};
