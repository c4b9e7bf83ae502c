/*
 * Builds and refreshes a centred row of icons from one table, Kinds, which ties a picture and a
 * tag to the getter of a count. init decides once which kinds get an icon, namely those with a
 * count of 0 or more; later calls find the icons by tag and pass over missing ones. Each posted
 * change of a count rewrites and pulses the whole row, not just the icon concerned.
 */
#include "puzzle/powerups/PowerUpPanel.h"

#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "level/LevelConfiguration.h"
#include "level/LevelEvents.h"
#include "presentation/widgets/IconWithText.h"
#include "puzzle/powerups/PowerUpManager.h"
#include "shell/NodeTags.h"
#include "shell/localisation/FontUtil.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

struct Kind {
    const char* iconName;
    int iconTag;
    // A pointer to the getter, so that countIn reads the manager's present count at each call.
    int (PowerUpManager::*getCount)() const;

    int countIn(const PowerUpManager& powerUps) const { return (powerUps.*getCount)(); }
};

constexpr std::array Kinds{
    Kind{"scissors", ScissorsIconTag, &PowerUpManager::getSlicePower},
    Kind{"glue", GlueIconTag, &PowerUpManager::getJoinPower},
    Kind{"balloon", BalloonIconTag, &PowerUpManager::getBalloonPower},
};

constexpr auto IconPath = "Assets/image/vantorel/powerUpPanel/%s.png";
constexpr int IconZOrder = 800;
constexpr float IconSpacingInCells = 3;
constexpr float IconShareOfWindowHeight = 0.1f;

constexpr float PulseScale = 1.08f;
constexpr float PulseSeconds = 0.3f;
constexpr float DimSeconds = 1;

void pulse(Node& node, float restingScale) {
    // A pulse that interrupts another starts again from the resting opacity. It brightens in 0.3
    // seconds and dims over 1, while the size is back at rest after 0.6.
    node.setOpacity(PowerUpPanel::RestingOpacity);
    node.runAction(act::together({
        act::sequence(
            {act::scaleTo(PulseSeconds, PulseScale * restingScale), act::scaleTo(PulseSeconds, restingScale)}),
        act::sequence({act::fadeTo(PulseSeconds, PowerUpPanel::PulseOpacity),
                       act::fadeTo(DimSeconds, PowerUpPanel::RestingOpacity)}),
    }));
}

} // namespace

RefPtr<PowerUpPanel> PowerUpPanel::create(GameBoard* board) {
    return makeNode<PowerUpPanel>(board);
}

bool PowerUpPanel::init() {
    setTag(PowerUpPanelTag);
    notifications().addObserver(this, LevelNotification::PowerUpCountUpdated, [this] { updatePowerUpText(); });

    const auto isOffered = [this](const Kind& kind) { return kind.countIn(getPowerUps()) >= 0; };
    const int offered = static_cast<int>(std::ranges::count_if(Kinds, isOffered));
    // Rises only for kinds on offer, so that one left out leaves no gap in the row.
    int index = 0;
    for (const Kind& kind : Kinds)
        if (isOffered(kind))
            addIcon(kind.iconName, kind.iconTag, kind.countIn(getPowerUps()),
                    getPositionOfPowerupIcon(++index, offered));
    return true;
}

Vec2 PowerUpPanel::getPositionOfPowerupIcon(int index, int offered) const {
    const float spacing = IconSpacingInCells * getCellInPoints().height;
    // Centres the row. Three icons get the factors -2, 0 and 2, which is one spacing left, the
    // middle and one spacing right; two icons get -1 and 1, half a spacing to either side.
    return windowSize.centre() + Vec2{spacing / 2 * float(2 * index - 1 - offered), 0};
}

void PowerUpPanel::addIcon(const char* iconName, int iconTag, int count, Vec2 position) {
    const auto icon = IconWithText::create();
    icon->init1(std::to_string(count), FontUtil::latoBoldFont(), FontUtil::smallFontSize(), position, iconTag,
                VantorelColor::whiteColor(), iconName, IconPath, {});
    icon->setName(std::string(iconName) + "Icon");

    Label* label = icon->getLabel();
    label->enableOutline(Color::Black, 1);
    const float height = windowSize.height * IconShareOfWindowHeight;
    // In a window 720 high the icon should be 72 high, so a picture of 144 is scaled by 0.5.
    icon->updateIconScaleAndLabelScale(ratio(height, icon->getIconSprite()->getContentSize().height), 1);
    icon->updateIconPositionAndLabelPosition(position, position + Vec2{label->getContentSize().width, 0});
    addChild(icon, IconZOrder, iconTag);
}

void PowerUpPanel::updatePosition(Vec2 point) {
    for (const Kind& kind : Kinds)
        updatePowerUpPosition(point, kind.iconTag);
}

void PowerUpPanel::updatePowerUpPosition(Vec2 point, int iconTag) const {
    if (auto* icon = getChildByTag<IconWithText>(iconTag))
        icon->updateIconPositionAndLabelPosition({icon->position().x, point.y},
                                                 {icon->getLabel()->getPosition().x, point.y});
}

void PowerUpPanel::updatePowerUpText() {
    // Set anew at each update, so a panel hidden by other means reappears here unless the level
    // hides it.
    setVisible(!getConfiguration().getPowerUpPanelNotShown());
    for (const Kind& kind : Kinds)
        animatePowerUp(kind.iconTag, kind.countIn(getPowerUps()));
}

void PowerUpPanel::animatePowerUp(int iconTag, int count) const {
    const auto* icon = getChildByTag<IconWithText>(iconTag);
    if (!icon)
        return;
    icon->getLabel()->setString(std::to_string(count));
    // The original scale serves as the resting size, not the present one, so overlapping pulses
    // cannot make the icon grow step by step.
    pulse(*icon->getIconSprite(), icon->getOriginalIconScale());
    pulse(*icon->getLabel(), icon->getOriginalLabelScale());
}
