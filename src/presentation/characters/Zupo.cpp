/*
 * Drives the player character's rig by state. The state picks one row of a table: loading reads
 * the blink from it, and the slot map reads the face. A later state change stores the new value
 * and then refreshes the expressions. Movement callbacks play and stop animations by name, and the
 * run's name depends on the edition.
 */
#include "presentation/characters/Zupo.h"

#include "engine/skeleton/SkeletonCache.h"
#include "shell/edition/AppDetails.h"

#include <iterator>

namespace {

constexpr auto BreathingAnimation = "idle_breathing";
constexpr auto RunAnimation = "running2";
constexpr auto TallyArchesRunAnimation = "run_cycle4";

struct Expression {
    const char* attachment;
    const char* blink;
};

/// By state. The rig spells the last blink that way.
constexpr Expression Expressions[] = {{"angry", "blinking_angry_zupo"},       {"pugg", "blinking_pugg_zupo"},
                                      {"happy", "blinking_happy_zupo"},       {"surprised", "blinking_surprised_zupo"},
                                      {"ecstatic", "blinking_ecstatic_zupo"}, {"thinking", "blinking_thinking_zup"}};

// A state outside the table gets a plain face without a blink: 5 gives "thinking", while 6 and -1
// give the fallback. The rows must stay in the order of `Face`, since the state is the index.
// `std::ssize` is signed, which keeps the comparison with an int free of conversions.
Expression expressionOf(int state) {
    return state >= 0 && state < std::ssize(Expressions) ? Expressions[state]
                                                         : Expression{"zupo_final_happy1", nullptr};
}

} // namespace

const char* Zupo::runAnimation() {
    return AppDetails::isTallyArchesApp() ? TallyArchesRunAnimation : RunAnimation;
}

void Zupo::prefetchSkeleton() {
    const auto [skeletonPath, atlasPath] = lookupPathOf(GameRigsFolder, SkeletonName);
    engine::SkeletonCache::instance().prefetch(skeletonPath, atlasPath);
}

bool Zupo::initCharacter(int initialState) {
    return initCharacterWithName(initialState, SkeletonName);
}

bool Zupo::initCharacterWithName(int initialState, const std::string& skeletonName) {
    state = initialState;
    name = skeletonName;
    // The fallback expression has a null blink, so the list may hold a null that has to be
    // skipped. The state must be set before this point, as it chooses the blink.
    for (const char* idle : {BreathingAnimation, expressionOf(state).blink})
        if (idle)
            addAnimationWithCanAlwaysPlayWithAnimationTypeWithLifeStatus(idle, false, AnimationType::Idle,
                                                                         LifeStatus::Any);
    onAfterInitShouldAddLightingEffects(true);
    addAnimationsToStopOnVictim(runAnimation());
    return true;
}

void Zupo::setState(int newState) {
    state = newState;
    updateExpressions();
}

std::string Zupo::getFaceExpressionForCurrentState() const {
    // Every row and the fallback have an attachment, so the conversion to a string never meets a
    // null; the blink gives no such promise.
    return expressionOf(state).attachment;
}

std::map<std::string, std::string> Zupo::getSlotVsAttachmentsForCurrentState() const {
    return {{"expressions", getFaceExpressionForCurrentState()}};
}

void Zupo::resetCharacter() {
    setToSetupPose();
    SkeletonCharacter::resetCharacter();
}

void Zupo::onAboutToMoveSideways() {
    playAnimationLoop(runAnimation(), true);
}

void Zupo::stopMovingSideways() {
    // Stops by name, so it must ask for the same name that started the run.
    stopAnimation(runAnimation());
}

void Zupo::onAboutToMoveUp() {
    playAnimationLoop("jump", false);
}

void Zupo::onAboutToConsumeConsumable() {
    playAnimationLoop("eating_candy", false);
}
