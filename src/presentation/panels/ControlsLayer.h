#pragma once

#include "shell/app/VantorelLayerBase.h"

class GameBoard;
class PowerUpPanel;

/// The head-up layer over a level or a challenge: the pause button, the power-up panel and a title. It pauses the
/// level when the app asks for that, unless its user interaction is off.
class ControlsLayer : public VantorelLayerBase {
public:
    static engine::RefPtr<ControlsLayer> create();
    static engine::RefPtr<ControlsLayer> create(GameBoard* board);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string className() const override { return "ControlsLayer"; }

    /// Null once the layer has left the scene.
    GameBoard* getGameBoard() const { return gameBoard.get(); }
    void setGameBoard(GameBoard* board);

    /// Adds the power-up panel of the layer's own board.
    void addControls() { addPowerUpPanel(getGameBoard()); }
    void addPowerUpPanel(GameBoard* board);
    PowerUpPanel* getPowerUpPanel() const;
    engine::Node* getPauseButton() const { return getExitButton(); }
    /// A second call changes the text.
    void addTitle(const std::string& text);
    /// Null until one is added.
    engine::Node* getTitle() const;
    /// Dims the level. The overlay belongs to this layer's parent.
    void addOverlay();
    engine::Node* getOverlay() const;

    void onPauseClicked(engine::Node* sender, engine::TouchPhase phase) override;
    void onAutoPause();
    void onForward();
    void onRewind() {}

private:
    bool stopsMusicOnQuit() const override { return true; }

    engine::RefPtr<GameBoard> gameBoard;
};
