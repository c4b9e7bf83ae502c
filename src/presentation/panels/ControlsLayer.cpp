/*
 * Puts the controls over a level: a pause button, and on request a power-up panel, a title and a
 * dark overlay. The panel and title are children found by name, so their getters find nothing
 * until they have been added. The overlay belongs to the parent, beside this layer. While the
 * layer is in the scene, notifications can pause and resume the game through the same handlers
 * that the buttons use.
 */
#include "presentation/panels/ControlsLayer.h"

#include "engine/core/NotificationCenter.h"
#include "engine/scene/ColorLayer.h"
#include "level/GameBoard.h"
#include "puzzle/powerups/PowerUpPanel.h"
#include "shell/NodeTags.h"
#include "shell/SharedConstants.h"
#include "shell/localisation/FontUtil.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr auto PowerUpPanelName = "powerup_panel";
constexpr auto TitleName = "controls_layer_title";

// This orders the overlay among the parent's children, while the two values below order children
// of this layer, so it is not to be compared with them. The title lies above the power-up panel.
constexpr int OverlayZOrder = 50;
constexpr int PowerUpPanelZOrder = 800;
constexpr int TitleZOrder = 802;

// 153 of 255 is 60 per cent.
constexpr std::uint8_t OverlayOpacity = 153;
constexpr float TitleOutlineWidth = 3;

} // namespace

RefPtr<ControlsLayer> ControlsLayer::create() {
    return makeNode<ControlsLayer>();
}

RefPtr<ControlsLayer> ControlsLayer::create(GameBoard* board) {
    auto layer = create();
    layer->setGameBoard(board);
    return layer;
}

bool ControlsLayer::init() {
    if (!VantorelLayerBase::init())
        return false;
    setupPauseButton();
    setUserInteractionEnabled(true);
    setName(ControlsLayerName);
    return true;
}

void ControlsLayer::onEnter() {
    VantorelLayerBase::onEnter();
    // The callbacks capture a plain `this`, so onExit() has to remove them before the layer can go
    // away.
    notifications().addObserver(this, SharedConstants::Notification::AutoPause, [this] { onAutoPause(); });
    notifications().addObserver(this, SharedConstants::Notification::AutoUnpause, [this] { onResumeClicked(nullptr); });
}

void ControlsLayer::onExit() {
    VantorelLayerBase::onExit();
    notifications().removeAllObservers(this);
    // After this the layer has no board, so one must be set again if it re-enters a scene.
    gameBoard.reset();
}

void ControlsLayer::setGameBoard(GameBoard* board) {
    gameBoard = board;
}

void ControlsLayer::addPowerUpPanel(GameBoard* board) {
    const auto panel = PowerUpPanel::create(board);
    // The panel takes its place from the pause button, which init() has already set up.
    panel->updatePosition(getPauseButton()->getPosition());
    addChild(panel, PowerUpPanelZOrder, PowerUpPanelName);
}

PowerUpPanel* ControlsLayer::getPowerUpPanel() const {
    return getChildByName<PowerUpPanel>(PowerUpPanelName);
}

void ControlsLayer::addTitle(const std::string& text) {
    // A second call changes the text of the existing label, so two titles never lie on top of each
    // other.
    if (auto* existing = getChildByName<Label>(TitleName)) {
        existing->setString(text);
        return;
    }
    const auto title = createOutlinedLabel(text, FontUtil::headerFont(), FontUtil::largerFontSize(), TitleOutlineWidth);
    // The width is limited to 80 per cent of the window and the height is left open. As the anchor
    // is at the top, further lines grow downwards from 98 per cent of the window's height.
    title->setDimensions({0.8f * winSize.width, 0});
    title->setHorizontalAlignment(HorizontalAlignment::Center);
    title->setAnchorPoint(anchor::Top);
    title->setPosition(winSize.at({0.5f, 0.98f}));
    addChild(title, TitleZOrder, TitleName);
}

Node* ControlsLayer::getTitle() const {
    return getChildByName(TitleName);
}

void ControlsLayer::addOverlay() {
    // Without a parent there is nowhere to put the overlay, so call this after the layer has been
    // added to its scene.
    if (Node* scene = getParent())
        scene->addChild(ColorLayer::create(Color::Black.withAlpha(OverlayOpacity)), OverlayZOrder, ControlsOverlayTag);
}

Node* ControlsLayer::getOverlay() const {
    return getParent() ? getParent()->getChildByTag(ControlsOverlayTag) : nullptr;
}

// While interaction is switched off, pausing is ignored. That covers the automatic pause too,
// since onAutoPause() comes through here with no sender.
void ControlsLayer::onPauseClicked(Node* sender, TouchPhase phase) {
    if (getUserInteractionEnabled())
        VantorelLayerBase::onPauseClicked(sender, phase);
}

void ControlsLayer::onAutoPause() {
    onPauseClicked(nullptr, TouchPhase::Began);
}

void ControlsLayer::onForward() {
    VantorelUtil::getSharedInstance()->playBleep();
}
