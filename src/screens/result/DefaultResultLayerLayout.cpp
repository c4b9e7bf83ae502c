/*
 * Builds and updates what the result overlay shows, with sizes and places derived from winSize so
 * that the parts keep their proportions. Children that change later are found again by tag:
 * showPoints looks up the points label, and the star methods rely on blank and gold stars having
 * tags a fixed distance apart. A part must therefore be added before the method that updates it is
 * called. Text is measured after it is set, then wrapped or scaled to fit the box.
 */
#include "screens/result/DefaultResultLayer.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "presentation/characters/Zupo.h"
#include "presentation/effects/ParticlePresets.h"
#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/FontUtil.h"
#include "shell/localisation/LocaleText.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

using namespace engine;

namespace {

constexpr int BoxTag = 230202;
// The centre tag of each set of three: blank stars have 799 to 801 and gold ones 899 to 901. The
// distance of 100 leads from a gold star to the blank one in the same place, so neither value can
// change without regard to the other.
constexpr int CentreBlankStarTag = 800;
constexpr int CentreGoldStarTag = 900;
constexpr int LeftGoldStarTag = CentreGoldStarTag - 1;
constexpr int BurstTagOffset = 391121;
constexpr int PointsLabelTag = 20;
constexpr int MessageLabelTag = 21;
// Puts the trophy above the box and the labels, which use 0, and below the stars and the figure at
// FigureZOrder.
constexpr int TrophyZOrder = 1;
constexpr int FigureZOrder = 10;

/// A share of the window's width.
constexpr float TrophyWidth = 1.f / 15;
constexpr Color TextColour{255, 254, 114};

struct Burst {
    float angle;
    float angleVariance;
    Vec2 gravity;
};

// One entry per gold star, from left to right. The outer two are pulled to their own side by a
// gravity of -60 or 60, while the middle one spreads all around.
constexpr Burst Bursts[MostStars] = {{180, 90, {-60, -10}}, {0, 360, {0, -10}}, {360, 90, {60, -10}}};
constexpr int BurstParticles = 50;

RefPtr<Label> createLabel(const std::string& text, const std::string& font, float fontSize) {
    auto label =
        createOutlinedLabel(text, font, fontSize, 2 * VantorelUtil::getOutlineMultiplicationFactor(), TextColour);
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    return label;
}

// Text that fits is left alone. Nothing here undoes a wrap: once a label has been wrapped, a
// shorter text keeps the line width and the scale.
void wrapIfWiderThan(Label& label, float width, float wrappedScale) {
    if (label.getContentSize().width <= width)
        return;
    label.setMaxLineWidth(width);
    label.setScale(wrappedScale);
}

} // namespace

void DefaultResultLayer::addGreenBox() {
    const auto box = Sprite::createWithFrameName(SharedPictures::PanelFrame);
    stretchToSize(*box, getBoxSize());
    box->setPosition(winSize.centre());
    addChild(box, 0, BoxTag);
}

void DefaultResultLayer::addLevelIndicator() {
    const Size box = getBoxSize();
    // Both bounds are heights above the centre of the box. For a box 600 high the band runs from
    // 100 to 240, so the title is centred at 170 and may be 140 high.
    const float bandBottom = box.height / 6;
    const float bandTop = box.height / 2.5f;

    const auto title = createLabel(getLocaleText(isWin() ? "str_cleared" : "str_level_failed"), FontUtil::headerFont(),
                                   FontUtil::largeFontSize() * 0.9f);
    // Set before the height is measured, since wrapping adds lines and makes the title taller.
    title->setMaxLineWidth(box.width);
    title->setPosition(winSize.centre() + Vec2(0, (bandBottom + bandTop) / 2));
    if (title->getContentSize().height > bandTop - bandBottom)
        scaleToHeight(*title, bandTop - bandBottom);
    addChild(title, 0, "result_title");
}

void DefaultResultLayer::addStars() {
    const float margin = winSize.width / 15;
    // Both sets get the same size and margin, so each gold star lies exactly over its blank one.
    // All six start hidden, and the loop then shows the blank ones.
    addStarsSizeMultiplierCenterTagMarginFromCenterStar("_base", 1, CentreBlankStarTag, margin);
    addStarsSizeMultiplierCenterTagMarginFromCenterStar("", 1, CentreGoldStarTag, margin);
    for (const int side : {-1, 0, 1})
        showStarsByTagAndExplosionAndAnimation(CentreBlankStarTag + side, false);
}

void DefaultResultLayer::addStarsSizeMultiplierCenterTagMarginFromCenterStar(const std::string& suffix,
                                                                             float sizeMultiplier, int centreTag,
                                                                             float margin) {
    const float width = winSize.width / 15 * sizeMultiplier;
    for (const int side : {-1, 0, 1}) {
        const auto star = Sprite::createWithFrameName(formatText("result_star%s.png", {suffix}));
        scaleToWidth(*star, width);
        // In a window 1500 wide, width and margin are both 100, so the side stars are centred 50 +
        // 100 = 150 from the middle, with a gap of 50 between neighbours.
        star->setPosition(winSize.centre() + Vec2(side * (width / 2 + margin), getBoxSize().height / 12));
        star->setName("result_star" + suffix);
        star->setVisible(false);
        addChild(star, FigureZOrder, centreTag + side);
    }
}

void DefaultResultLayer::showGoldStar(int index) {
    showStarsByTagAndExplosionAndAnimation(LeftGoldStarTag + index, true);
}

void DefaultResultLayer::showStarsByTagAndExplosionAndAnimation(int starTag, bool explode) {
    Node* star = getChildByTag(starTag);
    star->setVisible(true);
    // For gold star 899 this finds blank star 799. When a blank star is being shown the lookup
    // goes to 699 to 701, tags that no star has, and nothing is hidden.
    if (Node* blank = getChildByTag(starTag - (CentreGoldStarTag - CentreBlankStarTag)))
        blank->setVisible(false);
    if (!explode)
        return;

    // Valid for gold tags only: 899 to 901 give the indices 0 to 2, while a blank tag would give a
    // negative one.
    const Burst& burst = Bursts[starTag - LeftGoldStarTag];
    VantorelExplosion::createInWithPositionWithAngleWithAngleVarWithXGravityWithYGravityWithTotalParticles(
        this, star->getPosition(), burst.angle, burst.angleVariance, burst.gravity.x, burst.gravity.y, BurstParticles,
        BurstTagOffset + starTag);
}

void DefaultResultLayer::addTrophey() {
    const auto trophy = Sprite::createWithFrameName("trophy.png");
    scaleToWidth(*trophy, TrophyWidth * winSize.width);
    // The box is a third of the window wide, so a sixth to the right of the centre is its right
    // edge.
    trophy->setPosition(winSize.centre() + winSize.at({1.f / 6, -1.f / 12}));
    addChild(trophy, TrophyZOrder, "trophy");
}

void DefaultResultLayer::addVictoryAnimation() {
    if (!isWin())
        return;
    const auto zupo = Zupo::create();
    zupo->initCharacter(Zupo::Pugg);
    addChild(zupo->getRootNode(), FigureZOrder, PlayerTag);
    zupo->adjustScaleFor(Context::Screen);
    zupo->setPosition(winSize.at({0.5f, 0.775f}));
    zupo->stopOtherAnimationsAndStartLoop(Zupo::VictoryAnimation, true);
    zupo->getSkeletonNode()->getSkeleton().setAttachment("water_tank", "");
    zupo->onReleaseReferences();
}

void DefaultResultLayer::addResultLabels() {
    const Size box = getBoxSize();
    const Vec2 messagePlace = winSize.centre() - Vec2(0, box.height / 7);

    const auto points = createLabel("", FontUtil::buttonFont(), FontUtil::largeFontSize());
    points->setPosition(messagePlace - Vec2(0, box.height / 5));
    points->setName("result_points");
    // The label must be a child before showPoints(0), which finds it by tag and uses it without a
    // check.
    addChild(points, 0, PointsLabelTag);
    showPoints(0);

    const auto praise = createLabel(message.text, FontUtil::buttonFont(), FontUtil::largeFontSize());
    praise->setPosition(messagePlace);
    praise->setName("result_message");
    wrapIfWiderThan(*praise, box.width, 0.85f);
    // The trophy stands on the box's right edge, level with the message.
    shrinkToWidth(*praise, box.width - TrophyWidth * winSize.width);
    addChild(praise, 0, MessageLabelTag);
}

// Called for every step of the counter, so the width is checked again as the number gains digits.
void DefaultResultLayer::showPoints(int points) {
    auto* label = getChildByTag<Label>(PointsLabelTag);
    label->setString(formatLocaleText("str_point_earned", {points}));
    wrapIfWiderThan(*label, getBoxSize().width, 0.9f);
}
