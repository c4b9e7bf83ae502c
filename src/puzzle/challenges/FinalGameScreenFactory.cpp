/*
 * Chooses between a number pad and a set of options by the map's "screenType", and has the builder
 * fill a new screen accordingly. The map is built once and shared by all the steps, but it lives
 * only for the duration of the call, so the finished screen can't rely on it. The screen's own
 * callbacks are plugged in as the reactions to time running out and to picks.
 */
#include "puzzle/challenges/FinalGameScreenFactory.h"

#include "engine/core/Controller.h"
#include "engine/tilemap/TileMap.h"
#include "puzzle/challenges/FinalGameScreenBuilder.h"

using namespace engine;

namespace {
constexpr float QuestionRiseInCells = 3;
}

RefPtr<BaseLockScreen> FinalGameScreenFactory::getFinalGameScreen(GameBoard* board) {
    auto screen = BaseLockScreen::create(board);
    const auto builder = FinalGameScreenBuilder::create(board);
    const auto map = builder->buildMap();
    builder->addTitle(*screen, *map);

    // The match is exact. A map without the group gives an empty type and ends in null like an
    // unknown one.
    const std::string type = getScreenType(*map);
    if (type == "ESTIMATION_NUMPAD")
        showScreenWithNumpadAndQuestion(*screen, *builder, *map);
    else if (type == "ESTIMATION_MCQ")
        showScreenWithQuestionAndOptions(*screen, *builder, *map);
    else
        return nullptr;
    return screen;
}

std::string FinalGameScreenFactory::getScreenType(const TileMap& map) {
    const Properties* settings = FinalGameScreenBuilder::findSettings(map);
    return settings ? settings->getString("screenType") : "";
}

void FinalGameScreenFactory::showScreenWithNumpadAndQuestion(BaseLockScreen& screen, FinalGameScreenBuilder& builder,
                                                             const TileMap& map) {
    builder.addTimer(screen, screen.timerFinishedCallback())
        ->addQuestion(screen, screen.getQuestionPosition(), map)
        ->addInputBoxForAnswers(screen)
        ->addNumPad(screen, screen.numpadCallback(), map);
}

void FinalGameScreenFactory::showScreenWithQuestionAndOptions(BaseLockScreen& screen, FinalGameScreenBuilder& builder,
                                                              const TileMap& map) {
    // The first row of options has its top edge half a cell below the middle (3.5 / 2 - 2.5 / 2),
    // so this rise leaves three and a half cells between it and the question's position.
    const Vec2 rise(0, QuestionRiseInCells * screen.getCellInPoints().height);
    builder.addTimer(screen, screen.timerFinishedCallback())
        ->addQuestion(screen, controller().getWindowSize().centre() + rise, map)
        ->addOptions(screen, screen.correctOptionClickedCallback(), screen.wrongOptionClickedCallback(), map);
}
