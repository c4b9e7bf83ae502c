// What a beam writes and says about its load.

#include "puzzle/connectors/BeamBalanceConnector.h"

#include "level/LevelConfiguration.h"
#include "level/draggable/Weight.h"
#include "level/objects/Chain.h"
#include "presentation/voice/VoiceLine.h"
#include "presentation/voice/VoiceOverFactory.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocalizationSystem.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelRandom.h"
#include "shell/util/VantorelUtil.h"

#include <array>
#include <cmath>
#include <cstdio>

using namespace engine;

namespace {

using Values = std::vector<int>;
using Lines = std::vector<std::string>;

constexpr int LabelZOrder = 2;
constexpr float FontSizeInWeights = 0.75f;
// Shares of the beam's size. The greatest width keeps two long sums apart.
constexpr Vec2 LeftLabelPlace{0.2f, -0.5f};
constexpr Vec2 RightLabelPlace{0.8f, -0.5f};
constexpr float GreatestLabelWidth = 0.52f;

// A chain with more values than this is written as its total: five weights of 1 show as "5", four
// as "1 + 1 + 1 + 1".
constexpr std::size_t MostWrittenValues = 4;
constexpr std::size_t MostSpokenValues = 3;
/// The voice keeps quiet for this many of ten balanced beams.
constexpr int SilentInTen = 4;

// The brackets make the arm apply to the whole sum, and "%g" drops trailing zeros: 0.5 and "2 + 3"
// become "0.5 X(2 + 3)".
std::string multiplied(float arm, const std::string& sum) {
    std::array<char, 32> factor{};
    std::snprintf(factor.data(), factor.size(), "%g X(", arm);
    return factor.data() + sum + ")";
}

// Appends to the lines already there, so that both sides can go into one list. From the second
// value on, the sign becomes a word and the number is spoken without it: {3, -1} gives "3", Minus,
// "1".
void buildEquationVO(const Values& values, Lines& lines) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            lines.emplace_back(values[i] > 0 ? VoiceLine::Plus : VoiceLine::Minus);
        lines.push_back(std::to_string(std::abs(values[i])));
    }
}

/// Nothing for an equation that is too long to follow or too plain to be worth it.
Lines getSpokenEquation(const Values& left, const Values& right) {
    if ((left.size() == 1 && right.size() == 1) || std::max(left.size(), right.size()) > MostSpokenValues)
        return {};
    // The order counts here: {1, 2} against {1, 2} is skipped, while {1, 2} against {2, 1} is
    // still spoken.
    if (left == right) {
        CLSLOG("Not shouting a redundant VO!");
        return {};
    }
    Lines lines;
    buildEquationVO(left, lines);
    // A side with a single value reads as the result of the other, so {5} and {2, 3} use EqualTo.
    // With sums on both sides, such as {1, 4} and {2, 3}, it is IsTheSameAs.
    const char* word = left.size() == 1 || right.size() == 1 ? VoiceLine::EqualTo : VoiceLine::IsTheSameAs;
    lines.insert(lines.end(), {VoiceOverFactory::PauseLine, word, VoiceOverFactory::PauseLine});
    buildEquationVO(right, lines);
    return lines;
}

} // namespace

void BeamBalanceConnector::addEquations() {
    const float fontSize = FontSizeInWeights * Weight::getSingleUnitScaledSize(getGameBoard()).width;
    for (const bool left : {true, false}) {
        const auto label = createOutlinedLabel("0", FontUtil::englishButtonFont(), fontSize);
        label->setPosition(getContentSize().at(left ? LeftLabelPlace : RightLabelPlace));
        label->setName(left ? "leftEquation" : "rightEquation");
        addChild(label, LabelZOrder, left ? LeftEquationLabelTag : RightEquationLabelTag);
    }
    // Replaces the "0" that both labels were created with, so it has to come after they are added.
    updateEquation();
}

void BeamBalanceConnector::updateEquation() {
    for (const bool left : {true, false}) {
        // The labels are found by tag, so a call before addEquations() finds none and changes
        // nothing.
        if (auto* label = getChildByTag<Label>(left ? LeftEquationLabelTag : RightEquationLabelTag)) {
            label->setString(getEquationForSide(left));
            // Back to full size first, so that the shrinking for an earlier, longer sum doesn't
            // carry over to a shorter one.
            label->setScale(1);
            shrinkToWidth(*label, GreatestLabelWidth * getContentSize().width);
        }
    }
}

std::string BeamBalanceConnector::getEquationForSide(bool left) const {
    std::string side;
    if (!getConfiguration().getShowText())
        return side;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        const std::string sum = getEquation(chains[i].get());
        // A bare chain has an empty sum and must be passed over, or it would leave a plus sign
        // with nothing beside it.
        if (sum.empty() || !isOnSide(*chains[i], left))
            continue;
        if (!side.empty())
            side += " + ";
        // The sign of an arm only tells its side, so the factor is written without it. At the very
        // end of the beam the arm is 1 and the factor is left out.
        const float arm = std::abs(arms[i]);
        side += arm == 1 ? sum : multiplied(arm, sum);
    }
    return side;
}

// The chain must not be null. One with no values gives an empty string, which getEquationForSide()
// takes as nothing to write.
std::string BeamBalanceConnector::getEquation(const Chain* chain) {
    const Values values = chain->getWeightArrayAttached();
    if (values.size() > MostWrittenValues)
        return std::to_string(chain->getWeightAttached());
    std::string sum;
    // The first value keeps its own sign, while later ones turn theirs into the operator: {-2, 3,
    // -1} becomes "-2 + 3 - 1".
    for (const int value : values) {
        if (sum.empty())
            sum = std::to_string(value);
        else
            sum += (value < 0 ? " - " : " + ") + std::to_string(std::abs(value));
    }
    return sum;
}

void BeamBalanceConnector::playVoices() const {
    if (!LocalizationSystem::sharedLocalSystem()->isEnglishCurrentLanguage()) {
        CLSLOG("Chosen language is not english not playing the VO!");
        return;
    }
    const int draw = VantorelRandom::getSharedInstance()->randomBetweenAnd(0, 9999);
    VoiceOverFactory& voice = *VoiceOverFactory::getSharedInstance();
    // Voices that were set take the place of the equation, and they skip both the silent share and
    // the test for a voice already playing.
    if (!voices.empty()) {
        voice.getVoiceOver(VantorelUtil::convertCSVStringToArray(voices))->play();
        return;
    }
    // The last digit of the draw decides: 4273 ends in 3 and stays silent, 4274 may speak. The
    // test for two chains also guards the fixed indexes below.
    if (draw % 10 < SilentInTen || voice.isPlaying() || chains.size() < 2)
        return;
    const Lines lines = getSpokenEquation(chains[0]->getWeightArrayAttached(), chains[1]->getWeightArrayAttached());
    for (const std::string& line : lines)
        CLSLOG("Value: %s", line.c_str());
    if (!lines.empty())
        voice.getVoiceOver(lines)->play();
}
