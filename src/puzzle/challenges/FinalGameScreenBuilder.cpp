/*
 * Assembles a question screen piece by piece from the properties of one map group. Each step adds
 * its piece to the screen it is given and returns the builder, which keeps no record of what it
 * added. The number pad and the options carry callbacks that compare a pick with the map's
 * "answer" and run the caller's reaction. The options write their verdict to the status label that
 * addTimer puts up, so the two steps belong on the same screen.
 */
#include "puzzle/challenges/FinalGameScreenBuilder.h"

#include "engine/tilemap/TileMap.h"
#include "level/LevelConfiguration.h"
#include "level/builders/LevelBuilder.h"
#include "level/builders/MapFormat.h"
#include "presentation/panels/ControlsLayer.h"
#include "presentation/widgets/CustomUIButton.h"
#include "presentation/widgets/NumPad.h"
#include "puzzle/challenges/BaseLockScreen.h"
#include "puzzle/challenges/ChallengeStyle.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;
using namespace ChallengeStyle;

namespace {

constexpr auto AnswerKey = "answer";
// The default handed to getInt for a map whose group has no answer.
constexpr int NoAnswer = -1;

// In cells.
constexpr float TimerHeight = 1;
constexpr float StatusHeight = 2.5f;
constexpr Size OptionSize{5, 2.5f};
constexpr float OptionRowHeight = 3.5f;

/// Of the window's height. It keeps the question clear of the number pad's first column.
constexpr float QuestionMarginShare = 1.f / 12;

constexpr int OptionColumns = 2;
constexpr float OptionTextScale = 1.83f;
constexpr float OptionTextWidthShare = 0.85f;

} // namespace

RefPtr<FinalGameScreenBuilder> FinalGameScreenBuilder::create(GameBoard* board) {
    return makeRef<FinalGameScreenBuilder>(board);
}

// The result points into the map, so it must not be used after the map is gone.
const Properties* FinalGameScreenBuilder::findSettings(const TileMap& map) {
    const ObjectGroup* group = map.findObjectGroup(MapFormat::FinalGameScreenGroup);
    return group ? &group->properties : nullptr;
}

RefPtr<TileMap> FinalGameScreenBuilder::buildMap() const {
    return LevelBuilder::create(getGameBoard())->buildMap();
}

FinalGameScreenBuilder* FinalGameScreenBuilder::addTitle(BaseLockScreen& screen, const TileMap& map) {
    const Properties* settings = findSettings(map);
    // Needs both the controls layer and the group; if either is absent, the screen keeps the title
    // it has.
    if (auto* controls = screen.getChildByTag<ControlsLayer>(ControlsLayerTag); controls && settings)
        controls->addTitle(settings->getString("title"));
    return this;
}

FinalGameScreenBuilder* FinalGameScreenBuilder::addQuestion(BaseLockScreen& screen, Vec2 position, const TileMap& map) {
    const Properties* settings = findSettings(map);
    if (!settings)
        return this;
    const auto label = screen.createLabel(settings->getString("question"), Color::White);
    // The width is twice the distance from the margin to the position, so the text is centred
    // there and starts at the margin. With a window 600 high the margin is 50, and a position at x
    // = 400 gives a width of 700, from 50 to 750. It has to be set before the lines are counted,
    // because wrapping decides their number.
    label->setDimensions({2 * (position.x - QuestionMarginShare * windowSize.height), 0});
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    // The last line stays in place, so a long question grows away from what lies below it.
    label->setAnchorPoint({0.5f, ratio(0.5f, static_cast<float>(label->getLineCount()))});
    // With three lines the anchor sits at 0.5 / 3, a sixth of the label's height, which is the
    // middle of the bottom line.
    screen.showLabel(label, position, AnswerZOrder, QuestionLabelTag);
    return this;
}

FinalGameScreenBuilder* FinalGameScreenBuilder::addInputBoxForAnswers(BaseLockScreen& screen) {
    screen.addInputBoxForAnswers();
    return this;
}

FinalGameScreenBuilder* FinalGameScreenBuilder::addNumPad(BaseLockScreen& screen,
                                                          std::function<void(NumPad*)> onCorrect, const TileMap& map) {
    const Properties* settings = findSettings(map);
    if (!settings)
        return this;
    // Copied out now, because the callback runs long after this step and must not reach into the
    // map's properties.
    const int answer = settings->getInt(AnswerKey, NoAnswer);
    screen.addNumPad([&screen, answer, onCorrect = std::move(onCorrect)](int number) {
        CLSLOG("new number on numpad is : %d and the correct answer is : %d", number, answer);
        // The pad is looked up by its tag when a number comes in, since it doesn't exist yet while
        // this callback is being made.
        if (screen.showAnswerStatusLabel(answer, number) == BaseLockScreen::AnswerStatus::Correct)
            onCorrect(screen.getChildByTag<NumPad>(NumPadTag));
    });
    return this;
}

FinalGameScreenBuilder* FinalGameScreenBuilder::addOptions(BaseLockScreen& screen, const Callback& onCorrect,
                                                           const Callback& onWrong, const TileMap& map) {
    const Properties* settings = findSettings(map);
    if (!settings)
        return this;
    int index = 0;
    for (const std::string& text : VantorelUtil::convertCSVStringToArray(settings->getString("options"))) {
        const auto option = createOption(text, index++);
        // Decided while the settings are at hand, so the callback carries only a flag. The texts
        // must match exactly, and if two options equal the answer, both are right.
        const bool correct = text == settings->getString(AnswerKey);
        option->setClickCallback([&screen, correct, onPicked = correct ? onCorrect : onWrong](Widget& sender) {
            CLSLOG("option clicked: ");
            // A late pick would contradict the verdict, or cost a star after a win.
            if (screen.hasOutroStarted())
                return;
            onPicked();
            screen.setLabel(FinalStatusLabelTag, getLocaleText(correct ? "Correct!" : "Wrong!"),
                            correct ? RightColor : WarningColor);
            // The right option can be picked only once. Wrong ones stay open to further picks
            // until the outro starts.
            if (correct)
                sender.setTouchEnabled(false);
        });
        screen.addChild(option, OptionZOrder, OptionButtonTag);
    }
    return this;
}

RefPtr<Button> FinalGameScreenBuilder::createOption(const std::string& text, int index) const {
    const float cell = getConfiguration().getCellInPoints().height;
    // Options fill rows of two from left to right. Index 3 gives column 1 and row 1: in a window
    // of 900 by 600 with cells of 40, its centre is at x = 300 * 2 = 600 and y = 300 - 140 * 1.5 =
    // 90.
    const int column = index % OptionColumns;
    const int row = index / OptionColumns;
    const auto button = CustomUIButton::create(SharedPictures::GreenButtonFrame);
    button->setName("option");
    stretchToSize(*button, OptionSize * cell);
    button->setPosition({windowSize.width / (OptionColumns + 1) * static_cast<float>(1 + column),
                         windowSize.height / 2 - OptionRowHeight * cell * (static_cast<float>(row) + 0.5f)});

    const auto label = createOutlinedLabel(text, FontUtil::textFont(),
                                           OptionTextScale * static_cast<float>(FontUtil::smallFontSize()));
    shrinkToWidth(*label, OptionTextWidthShare * OptionSize.width * cell);
    // The label becomes part of a stretched button and would be distorted with it, so the button's
    // scale is divided out on each axis. A label scale of 0.8 in a button scaled 2 by 1.6 becomes
    // 0.4 by 0.5, and shows as 0.8 both ways.
    label->setScale(ratio(label->getScale(), button->getScaleX()), ratio(label->getScale(), button->getScaleY()));
    label->setTag(OptionLabelTag);
    button->setTitleLabel(label);
    return button;
}

FinalGameScreenBuilder* FinalGameScreenBuilder::addTimer(BaseLockScreen& screen, Callback onTimeUp) {
    const float cell = getConfiguration().getCellInPoints().height;
    const float middle = windowSize.width / 2;
    // Starts empty, and gives the options' callbacks a label to find under this tag.
    screen.showLabel(screen.createLabel("", PlainColor), {middle, StatusHeight * cell}, AnswerZOrder,
                     FinalStatusLabelTag);
    screen.addTimer({middle, TimerHeight * cell}, std::move(onTimeUp));
    return this;
}
