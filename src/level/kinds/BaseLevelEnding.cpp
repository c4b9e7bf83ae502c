/*
 * Ends a level, from noticing that it is lost to showing the result and leaving the scene. A
 * repeating timer asks the level's kind whether the attempt has failed and, if so, posts
 * PlayerReachedExit, whose handler stops play for wins and losses alike. ShowOutroScreen then
 * settles the verdict on the board and puts the result layer over the level. Both handlers queue
 * their main work, since they may be called inside the world's step. onExit() reports the attempt
 * and cancels what the layer has registered.
 */
#include "level/kinds/BaseLevel.h"

#include "engine/core/Boxed.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "level/GameBoard.h"
#include "level/LevelEvents.h"
#include "level/draggable/UserInputObject.h"
#include "level/objects/Player.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/panels/ControlsLayer.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "screens/result/DefaultResultLayer.h"
#include "services/analytics/RaiseEvent.h"
#include "services/configuration/AppConfiguration.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/edition/AppDetails.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/EnumUtil.h"

using namespace engine;

namespace {

constexpr auto FailCheckTimer = "RanOutOfPower";
// Three failed checks in a row, two seconds apart, end a hopeless level between 4 and 6 seconds
// after it became so.
constexpr float FailCheckSeconds = 2;
/// A balloon in the air or a power-up on its way to the panel may yet save the level.
constexpr int FailChecksUntilLost = 3;

// Null means that there is nothing to say, and checkForFailure() then ends the level without a
// voice line.
const char* getFailureLine(GameEndReason reason) {
    switch (reason) {
    case GameEndReason::TimeOver:
        return VoiceLine::SorryOutOfTime;
    case GameEndReason::WaterExhausted:
        return VoiceLine::OutOfWater;
    case GameEndReason::PowerExhausted:
        return AppDetails::isSumLanternApp() ? VoiceLine::OutOfBalloons : VoiceLine::OutOfScissorsAndGlue;
    default:
        return nullptr;
    }
}

// The node is hidden, not removed, so it can still be found by its tag. Null is accepted, which
// lets callers pass on a lookup unchecked.
void retire(Node* node, const char* what) {
    if (!node)
        return;
    CLSLOG("removing %s from the level", what);
    node->unscheduleAll();
    node->setVisible(false);
}

} // namespace

void BaseLevel::startUpdate() {
    scheduleUpdate();
    failCounter = 0;
    schedule(FailCheckTimer, FailCheckSeconds, [this] { checkForFailure(); });
}

// With update() stopped, this layer also posts no more AfterPhysicsUpdate or OnUpdate.
void BaseLevel::stopUpdate() {
    unscheduleUpdate();
    unschedule(FailCheckTimer);
}

void BaseLevel::checkForFailure() {
    // A running player or a single good check starts the count again, so only failures in direct
    // succession add up. The failed check also sets the reason on the board, by which the voice
    // line below is chosen.
    if (isPlayerMoving() || !checkGameFailedCondition()) {
        failCounter = 0;
        return;
    }
    if (++failCounter < FailChecksUntilLost) {
        CLSLOG("Ran out of power will wait for the next loop to check again!");
        return;
    }
    CLSLOG("should end the level");
    if (const char* line = getFailureLine(gameBoard->getGameOverReason()))
        VoiceOverFactory::getSharedInstance()->getVoiceOver({line, VoiceOverFactory::PauseLine})->play();
    // A loss takes the same way as a reached exit; only the reason on the board tells them apart,
    // so it must be set before this post.
    notifications().post(LevelNotification::PlayerReachedExit);
}

void BaseLevel::playerReachedFinishLine() {
    // The fail check may be due in this very frame, and must not turn a win into a loss.
    unschedule(FailCheckTimer);
    // Box2D forbids destroying a body during a step, so this is queued. The reference keeps the
    // layer alive until the queued work has run or been dropped.
    controller().getScheduler().runOnMainThread([self = RefPtr<BaseLevel>(this)] {
        CLSLOG("Player reached exit!!!!!!!!");
        self->stopUpdate();
        self->stopPlayerAndRemovePhysics();
        self->setUserInteractionEnabled(false);
        self->disableSwipes();
        self->disableTouchesOnUserInputObjects();
    });
}

void BaseLevel::stopPlayerAndRemovePhysics() {
    if (Player* player = getPlayer()) {
        player->stopPlayer();
        player->deactivatePhysicsObject();
        // No further step of this layer will do it, and a challenge that steps the same world would finish again.
        player->actualDeactivatePhysicsObject();
    }
}

// showOutroScreen() calls this again after playerReachedFinishLine() has queued it, so it must
// stay harmless to repeat.
void BaseLevel::disableTouchesOnUserInputObjects() {
    for (UserInputObject* object : PhysicsUtil::getChildrenByTag(this, UserInputObjectTag))
        if (object)
            object->enableTouchRecursively(false);
}

void BaseLevel::showOutroScreen(const RefCounted* endReason) {
    disableTouchesOnUserInputObjects();
    // Read now, because the boxed reason belongs to the poster and showResult() runs later.
    // Without one, as when BuildingLevel posts, the reason already on the board stands.
    const int* given = unbox<int>(endReason);
    const auto verdict = given ? std::optional(static_cast<GameEndReason>(*given)) : std::nullopt;
    controller().getScheduler().runOnMainThread(
        [self = RefPtr<BaseLevel>(this), verdict] { self->showResult(verdict); });
}

void BaseLevel::showResult(std::optional<GameEndReason> verdict) {
    // Has to precede startVictoryDanceOnFinishingLevel(), which reads the reason from the board.
    if (verdict)
        gameBoard->setGameOverReason(*verdict);
    CLSLOG("Showing the outrow screen now: %d, %d", verdict ? static_cast<int>(*verdict) : -1,
           static_cast<int>(gameBoard->getGameOverReason()));
    startVictoryDanceOnFinishingLevel();
    if (ControlsLayer* controls = getControlsLayer())
        controls->setUserInteractionEnabled(false);
    DefaultResultLayer::showResultLayer(getParent(), gameBoard.get());
}

void BaseLevel::startVictoryDanceOnFinishingLevel() {
    // The result overlay has a dancer of its own.
    if (gameBoard->getGameOverReason() == GameEndReason::Win) {
        retire(getPlayer(), "player");
        retire(getChildByTag(FactoryNozzleTag), "nozzle");
    }
}

void BaseLevel::onExit() {
    VantorelLayerBase::onExit();
    VoiceOverFactory& voice = *VoiceOverFactory::getSharedInstance();
    voice.setVoiceOver(nullptr);
    // An attempt left halfway is reported too, with whatever reason the board holds at that
    // moment.
    reportEnd();

    contactListener.reset();
    disableSwipes();
    // The timers, touch callbacks and observers hold a bare pointer to this layer, so none of them
    // may outlive it. The observers go before ExitLevel is posted, so this layer does not react to
    // its own farewell.
    unscheduleAll();
    notifications().removeAllObservers(this);
    customEvents().removeAllObservers(this);
    notifications().post(LevelNotification::ExitLevel);
    voice.stopVoiceOver(false);
    // A showResult() may still be queued; it would hold on to this layer and open a result for a
    // level that has been left.
    controller().getScheduler().clearMainThreadQueue();
    CLSLOG("Level finished");
}

void BaseLevel::reportEnd() const {
    namespace Tracker = SharedConstants::Tracker;
    const std::string reason = EnumUtil::toString(gameBoard->getGameOverReason());
    trackAction(Tracker::Game, Tracker::End);
    trackAction(gameBoard->getLevelName(), Tracker::End, reason);
    vantorel::analytics::raiseEvent(SharedConstants::Event::LevelPlayed, getLevelProperties(reason));
}

std::map<std::string, std::string> BaseLevel::getLevelProperties(const std::string& reasonText) const {
    namespace Property = SharedConstants::Property;
    // Whole seconds, rounded down: 59.9 s is reported as 59. The steady clock keeps changes to the
    // device's time out of the result.
    const auto played = std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - startTime);
    std::map<std::string, std::string> properties{{Property::Name, getName()},
                                                  {Property::Duration, std::to_string(played.count())},
                                                  {Property::EndReason, reasonText}};
    // Without a source app the property is left out rather than sent empty.
    if (const auto* source = vantorel::configuration::AppConfiguration::getInstance()->getSourceAppDetails())
        properties[Property::SourceAppCode] = source->code;
    return properties;
}
