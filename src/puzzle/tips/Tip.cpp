/*
 * Runs a chain of tips one after another and gives them shared tools for waiting, acting, speaking
 * and masking. A started tip holds a reference to itself, which both keeps it alive and marks it
 * as running. Stopping goes through cleanup, which undoes the tip's observers, action, mask and
 * unspoken voice; after that either the next tip starts or the rest of the chain is dropped.
 */
#include "puzzle/tips/Tip.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "level/GameBoard.h"
#include "level/LevelEvents.h"
#include "level/overlays/Mask.h"
#include "presentation/panels/ControlsLayer.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "puzzle/powerups/PowerUpPanel.h"
#include "puzzle/tips/TipsFormat.h"
#include "shell/NodeTags.h"

#include <algorithm>

using namespace engine;

Tip::~Tip() {
    // One by one: a long chain would overflow the stack if each tip released the next.
    while (nextTip && nextTip->getReferenceCount() == 1)
        nextTip = RefPtr(std::move(nextTip->nextTip));
}

void Tip::setupWithData(Json step, GameBoard* board) {
    setData(std::move(step));
    setGameBoard(board);
    // A missing or negative value becomes 0.
    setRepeatAfter(std::max(0.f, data[TipKey::RepeatAfter].floatOr(0)));
    windowSize = controller().getWindowSize();
}

void Tip::setGameBoard(GameBoard* board) {
    gameBoard = board;
}

std::string Tip::getText(const char* key) const {
    return data.has(key) ? data[key].asText() : std::string();
}

std::string Tip::getStartNotification() const {
    return getText(TipKey::StartNotification);
}

std::string Tip::getStopNotification() const {
    return getText(TipKey::StopNotification);
}

// The chain

void Tip::start() {
    self = this;
    notifications().addObserver(this, LevelNotification::ExitLevel, [this] { leaveLevel(); });
    notifications().addObserver(this, LevelNotification::PlayerReachedExit, [this] { stopAndDestroyAll(); });
}

void Tip::stopAndExecuteNext() {
    // An empty self means that the tip is not running, so a second stop cannot start the next tip
    // twice.
    if (!self)
        return;
    cleanup();
    executeNext();
}

void Tip::executeNext() {
    // The local reference keeps the next tip alive until its start takes a reference of its own.
    if (const RefPtr<Tip> next = std::move(nextTip))
        next->start();
    else
        notifications().post(LevelNotification::FinishedExecutingTips);
}

void Tip::stopAndDestroyAll() {
    if (!self)
        return;
    cleanup();
    nextTip.reset();
}

void Tip::leaveLevel() {
    // The lines of this tip and of earlier ones would otherwise talk on over the next screen.
    if (const Scene* scene = controller().getRunningScene())
        for (const auto& voice : scene->getChildrenOfType<VoiceOver>())
            voice->stop(false);
    stopAndDestroyAll();
}

void Tip::cleanup() {
    // The caller is likely to be one of the tip's own callbacks.
    controller().keepUntilFrameEnds(std::exchange(self, nullptr));
    notifications().removeAllObservers(this);
    stop(action);
    if (mask)
        mask->removeFromParent();
    if (const RefPtr<VoiceOver> unspoken = std::move(preparedVoice))
        unspoken->stop(false);
    VoiceOverFactory::getSharedInstance()->setVoiceOver(nullptr);
}

// Waiting and acting

void Tip::awaitStart(std::function<void(RefCounted*)> handler) {
    const std::string name = getStartNotification();
    // With no notification to wait for, the handler runs at once, inside this call. It gets null,
    // so handlers must accept a null payload.
    if (name.empty())
        return handler(nullptr);
    notifications().addObserver(this, name, [this, name, handler = std::move(handler)](RefCounted* payload) {
        // Removed before the handler runs, so that one wait is answered once.
        notifications().removeObserver(this, name);
        handler(payload);
    });
}

void Tip::onNextFrame(std::function<void()> work) {
    // This uses the tip's single action slot: work still waiting from an earlier call is
    // cancelled. Without a running scene the new work is dropped.
    runOnScene(act::call(std::move(work)));
}

void Tip::runOnScene(const RefPtr<Action>& newAction) {
    if (Scene* scene = controller().getRunningScene())
        runOn(*scene, newAction);
}

void Tip::runOn(Node& node, const RefPtr<Action>& newAction) {
    setAction(newAction.get());
    node.runAction(newAction);
}

void Tip::setAction(Action* newAction) {
    stop(action);
    action = newAction;
}

void Tip::stop(RefPtr<Action>& running) {
    // The member is emptied first, while the local reference keeps the action alive through
    // stopAction.
    const RefPtr<Action> stopped = std::move(running);
    if (stopped && stopped->getTarget())
        stopped->getTarget()->stopAction(stopped.get());
}

// The voice

void Tip::say(const std::vector<std::string>& lines) {
    VoiceOverFactory::getSharedInstance()->getVoiceOver(lines)->play();
}

float Tip::prepareVoice(const std::vector<std::string>& lines) {
    // Held back so that the caller can plan by its length before it sounds; cleanup stops it if it
    // is still unplayed.
    preparedVoice = VoiceOverFactory::getSharedInstance()->getVoiceOver(lines);
    return preparedVoice->getTotalDuration();
}

void Tip::playPreparedVoice() {
    if (const RefPtr<VoiceOver> voice = std::move(preparedVoice))
        voice->play();
}

// Masks

void Tip::addMask(Node* node, int z) {
    // A node carries one mask at a time. The member remembers the latest, which is the one that
    // cleanup takes off.
    node->removeChild(getMask(node));
    mask = Mask::create(getGameBoard(), z, node);
}

Mask* Tip::getMask(const Node* node) {
    return node ? node->getChildByTag<Mask>(MaskTag) : nullptr;
}

void Tip::showMask(const Node* node) {
    if (Mask* found = getMask(node); found && !found->isVisible())
        found->setVisible(true);
}

// Hides the mask and leaves it on the node, so that showMask can bring it back.
void Tip::removeMask(const Node* node) {
    if (Mask* found = getMask(node))
        found->setVisible(false);
}

// The scene

Node* Tip::findInScene(int tag) {
    const Scene* scene = controller().getRunningScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

Node* Tip::findLevelLayer() {
    return findInScene(GameBoardTag);
}

PowerUpPanel* Tip::findPowerUpPanel() {
    const auto* controls = dynamic_cast<ControlsLayer*>(findInScene(ControlsLayerTag));
    return controls ? controls->getPowerUpPanel() : nullptr;
}

void Tip::enableTouchesOnObject(bool enable, int tag) {
    if (auto* object = dynamic_cast<LevelObject*>(findInScene(tag)))
        object->enableTouch(enable);
}

void Tip::setVisibilityOfPowerUpPanel(bool visible) {
    PowerUpPanel* panel = findPowerUpPanel();
    if (!panel)
        return;
    panel->setVisible(visible);
    // updatePowerUpText sets the visibility again from the level's configuration, so a level that
    // hides the panel overrules this call.
    if (visible)
        panel->updatePowerUpText();
}
