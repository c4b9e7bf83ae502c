/*
 * Builds a level and drives it frame by frame. Entering the scene starts a short timer, after
 * which build() fills the layer with objects and then switches on controls, touches, observers,
 * timers and contact reports. From then on update() steps the board's world, posts notifications
 * for the rest of the game and scrolls the layer after the running player. These steps read the
 * board without checking it, so initilizeLevel() has to come before the layer enters the scene.
 */
#include "level/kinds/BaseLevel.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "level/GameBoard.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "level/LevelMapError.h"
#include "level/LevelProgressController.h"
#include "level/backgrounds/LevelBackgroundLayer.h"
#include "level/objects/Boundaries.h"
#include "level/objects/Player.h"
#include "level/physics/PhysicsUtil.h"
#include "presentation/panels/ControlsLayer.h"
#include "puzzle/tips/TipsBuilder.h"
#include "services/tracking/Tracking.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float SecondsUntilBuild = 0.1f;
/// The player runs this share of the way into the window.
constexpr float FocusShare = 0.2f;

constexpr Color CurtainColor = Color::Black.withAlpha(200);
constexpr int CurtainZOrder = 801;
constexpr auto TitleName = "fadeOutLevelName";
// One above the curtain, so that the name stays bright while the level behind it is dimmed.
constexpr int TitleZOrder = 802;
constexpr float TitleWidthShare = 0.98f;
constexpr float TitleOutline = 3;

} // namespace

BaseLevel::BaseLevel() = default;

BaseLevel::~BaseLevel() = default;

bool BaseLevel::initilizeLevel(GameBoard* board) {
    setGameBoard(board);
    setTag(GameBoardTag);
    return true;
}

// The listener is bound to the old board's world, so it goes first, while that board is still held
// here. activatePhysics() makes the next one.
void BaseLevel::setGameBoard(GameBoard* board) {
    contactListener.reset();
    gameBoard = board;
}

Player* BaseLevel::getPlayer() const {
    return getChildByTag<Player>(PlayerTag);
}

ControlsLayer* BaseLevel::getControlsLayer() const {
    return getParent() ? getParent()->getChildByTag<ControlsLayer>(ControlsLayerTag) : nullptr;
}

bool BaseLevel::isPlayerMoving() const {
    const Player* player = getPlayer();
    return player && player->isPlayerRunning();
}

RefPtr<Scene> BaseLevel::getRestartScene() {
    return LevelProgressController::buildLevel(gameBoard->getStudentModel());
}

void BaseLevel::onEnter() {
    VantorelLayerBase::onEnter();
    // Set before the level is built, so the duration sent by getLevelProperties() includes the
    // wait for build().
    startTime = std::chrono::steady_clock::now();
    runAction(act::after(SecondsUntilBuild, [this] { build(); }));

    namespace Tracker = SharedConstants::Tracker;
    trackAction(Tracker::Game, Tracker::Start);
    trackAction(gameBoard->getLevelName(), Tracker::Start);
    trackStage(gameBoard->getLevelName());
    playIntroMusic();
}

void BaseLevel::build() {
    CLSLOG("About to begin %s with file Name: %s", className().c_str(), gameBoard->getLevelMapFileName().c_str());
    try {
        // Comes first because a useless map throws before anything is added: the scene can then be
        // popped with no controls, touches or timers to undo.
        addLevelObjects(gameBoard.get());
    } catch (const LevelMapError& error) {
        error.report();
        controller().popScene();
        return;
    }
    addControls();
    enableTouches();
    addListener();
    startUpdate();
    activatePhysics();
    showLevelNumber();
    // Posted last, so that whatever began to observe during the steps above hears it too.
    notifications().post(LevelNotification::PowerUpCountUpdated);
}

// LevelLoaded is posted with or without tips, and only after the first tip has started.
void BaseLevel::startTips() {
    const bool hasTips = !gameBoard->getLevelConfiguration()->getOnboarding().empty();
    if (const RefPtr<Tip> first = hasTips ? TipsBuilder::buildWithTips(gameBoard.get()) : nullptr)
        first->start();
    notifications().post(LevelNotification::LevelLoaded);
}

// The controls hang on the parent because updateViewPort() moves this layer, and they must not
// scroll along.
void BaseLevel::addControls() {
    const auto controls = ControlsLayer::create(gameBoard.get());
    controls->setContentSize(winSize);
    controls->addControls();
    getParent()->addChild(controls, ControlsLayerZOrder, ControlsLayerTag);
}

void BaseLevel::addListener() {
    // An attempt ends once, whoever else announces it afterwards.
    notifications().addObserver(this, LevelNotification::PlayerReachedExit, [this] {
        notifications().removeObserver(this, LevelNotification::PlayerReachedExit);
        playerReachedFinishLine();
    });
    notifications().addObserver(this, LevelNotification::ShowOutroScreen, [this](RefCounted* endReason) {
        notifications().removeObserver(this, LevelNotification::ShowOutroScreen);
        showOutroScreen(endReason);
    });
    // This event travels through customEvents(), not notifications(), which is why onExit() clears
    // its observers in both.
    customEvents().addObserver(this, LevelEvent::BridgeBuilt, [this] { bridgeBuilt(); });
}

void BaseLevel::activatePhysics() {
    CLSLOG("Level Activating physics: %s", className().c_str());
    contactListener.emplace(gameBoard->getLevelConfiguration()->getWorld());
}

void BaseLevel::showLevelNumber() {
    // The layer's name is also what getLevelProperties() reports as the level's name.
    setName(gameBoard->getLevelName());

    const auto title = createOutlinedLabel(getLocaleText(getName()), FontUtil::headerFont(),
                                           static_cast<float>(FontUtil::largerFontSize()), TitleOutline);
    title->setDimensions({winSize.width * TitleWidthShare, 0});
    title->setHorizontalAlignment(HorizontalAlignment::Center);
    title->setPosition(winSize.centre());
    addChild(title, TitleZOrder, TitleName);
    // The title fades from 0.5 s to 1.0 s and the curtain from 0.6 s to 1.0 s, so both are gone at
    // the same moment. The title is hidden later but stays a child, while the curtain removes
    // itself.
    title->runAction(act::sequence({act::delay(0.5f), act::together({act::scaleBy(0.6f, 1.5f), act::fadeOut(0.5f)}),
                                    act::delay(0.5f), act::hide()}));

    const auto curtain = ColorLayer::create(CurtainColor);
    addChild(curtain, CurtainZOrder);
    curtain->runAction(
        act::sequence({act::delay(0.6f), act::fadeOut(0.4f),
                       act::call([] { customEvents().post(LevelEvent::BridgeBuilt); }), act::removeSelf()}));
}

// The curtain posts this event too, so the count includes one for the opening. The log shows the
// count before it is raised: the first event prints 0.
void BaseLevel::bridgeBuilt() {
    CLSLOG("BridgeBuilt: %d", bridgesBuilt++);
}

void BaseLevel::update(float seconds) {
    VantorelLayerBase::update(seconds);
    PhysicsUtil::stepWorld(gameBoard->getLevelConfiguration()->getWorld());
    // The step is over here, so Box2D's world is no longer locked and observers may create or
    // destroy bodies. The view is set after both posts, from the positions they leave behind.
    notifications().post(LevelNotification::AfterPhysicsUpdate);
    notifications().post(LevelNotification::OnUpdate);
    if (!movePlayerIfPossible())
        updateLeftBoundary();
}

// Moves the view, not the player. The answer tells update() whether the player is running; if not,
// the left boundary is brought up to date instead of the right one.
bool BaseLevel::movePlayerIfPossible() {
    if (!isPlayerMoving())
        return false;
    updateViewPort(getPlayer()->getPosition());
    return true;
}

void BaseLevel::updateViewPort(Vec2 focus) {
    // The layer moves left to show what lies further right. In a window 1000 wide and a level 3000
    // wide, a focus at 500 gives -300, a focus at 100 gives 0, and a focus at 2900 would want 2700
    // but is held at -2000.
    const float wanted = std::max(focus.x - winSize.width * FocusShare, 0.f);
    const float furthest = gameBoard->getLevelConfiguration()->getLevelSize().width - winSize.width;
    setPosition({-std::min(wanted, furthest), 0});
    if (auto* landscape = getChildByTag<LevelBackgroundLayer>(LevelBackgroundTag))
        landscape->updatePosition(getPosition());
    updateRightBoundary();
}

// FireWaterLevel asks the builder for no boundaries, so finding none is normal here and in
// updateRightBoundary().
void BaseLevel::updateLeftBoundary() {
    if (auto* boundaries = getChildByTag<Boundaries>(BoundariesTag))
        boundaries->updateLeftBoundary(getPosition());
}

void BaseLevel::updateRightBoundary() {
    if (auto* boundaries = getChildByTag<Boundaries>(BoundariesTag))
        boundaries->updateRightBoundary(getPosition());
}
