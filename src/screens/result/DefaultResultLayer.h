#pragma once

#include "screens/result/ResultMessage.h"
#include "screens/result/StarRule.h"
#include "shell/app/VantorelLayerBase.h"

namespace engine {
class Label;
}

class GameBoard;

/// The overlay at the end of a level. It records the attempt, counts up the points and the stars, and then moves on by
/// itself: to the next level after a win, to the same one again after a failure.
///
/// It is named after the level. Its gold stars are named "result_star", hidden until their turn comes.
class DefaultResultLayer : public VantorelLayerBase {
public:
    /// Call it once for an attempt. The attempt is on record, and after a win the next level open, when it returns.
    static void showResultLayer(engine::Node* parent, GameBoard* board);

    void onEnter() override;
    std::string className() const override { return "DefaultResultLayer"; }
    bool handleExitButtonClicked() override;

    const Score& getScore() const { return score; }

private:
    // What it shows (DefaultResultLayerLayout.cpp)

    void addGreenBox();
    void addLevelIndicator();
    /// Adds three hidden stars, tagged from `centreTag` - 1 to `centreTag` + 1.
    void addStarsSizeMultiplierCenterTagMarginFromCenterStar(const std::string& suffix, float sizeMultiplier,
                                                             int centreTag, float margin);
    void addStars();
    /// A gold star takes the place of the blank one beneath it. Only gold ones can explode.
    void showStarsByTagAndExplosionAndAnimation(int starTag, bool explode);
    /// `index` is 0 for the left star.
    void showGoldStar(int index);
    void addTrophey();
    void addVictoryAnimation();
    void addResultLabels();
    void showPoints(int points);
    engine::Size getBoxSize() const { return {winSize.width / 3, winSize.height * 2 / 3}; }

    // What it does (DefaultResultLayer.cpp)

    /// Answers the number of stars.
    int setupGameBoardDetail(int levelId, GameBoard* finishedBoard);
    void computeNumberOfStars();
    void recordAttempt() const;
    void addCandiesEaten();
    void updateCandiesEatenLabel();
    void progressBarAndStars();
    void showNextStar();
    void afterLevel();
    void moveToNextScreen();
    void replaceLevel();
    bool isWin() const;
    std::string getGameOverReasonString() const;

    engine::RefPtr<GameBoard> board;
    Score score;
    ResultMessage message;
    int pointsShown = 0;
    int starsShown = 0;
};
