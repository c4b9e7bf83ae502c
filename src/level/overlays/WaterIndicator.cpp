/*
 * Shows the water left in a level as a bar behind a dispenser picture. Produced amounts arrive as
 * custom events and are added to a total; each update turns the remainder into a share of the
 * capacity. When that share changes, the bar is redrawn in red, and a one-shot timer repaints it
 * in blue.
 */
#include "level/overlays/WaterIndicator.h"

#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/DrawNode.h"
#include "level/LevelEvents.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

namespace {

constexpr auto Image = "Game-Assets/image/vantorel/levelObjects/water_dispenser.png";
constexpr Size SizeInCells{3, 9};
/// The dispenser's foot, and its lid.
constexpr float CapInCells = 1.5f;

constexpr int BarTag = 361;
constexpr int BarZOrder = -1;
constexpr Color WaterColor = Color::fromFloats(0.019f, 0.78f, 1);
constexpr Color FlashColor = Color::fromFloats(1, 0.01f, 0.03f);
constexpr auto FlashTimer = "WATER_COLOR_CHANGE";
constexpr float FlashSeconds = 0.1f;

} // namespace

RefPtr<WaterIndicator> WaterIndicator::create(GameBoard* board, Vec2 position, int maximumCapacity) {
    return makeNode<WaterIndicator>(board, position, maximumCapacity);
}

WaterIndicator::WaterIndicator(GameBoard* board, Vec2 position, int maximumCapacity)
    : LevelObject(board, position), maximumCapacity(maximumCapacity) {}

bool WaterIndicator::init() {
    CLSLOG("Max water to be produced: %d", maximumCapacity);
    setTexture(Image);
    setContentSize(SizeInCells * getCellInPoints().width);
    setTag(WaterIndicatorTag);
    // Draws the first bar although shownLevel is already 1, because no child with the bar's tag
    // exists yet.
    displayWaterLevel(1);
    customEvents().addObserver(this, LevelEvent::WaterProduced, [this](RefCounted* payload) {
        if (const int* amount = unbox<int>(payload))
            produced += *amount;
        CLSLOG("Total Units produced So far: %d", produced);
    });
    return true;
}

void WaterIndicator::onEnter() {
    LevelObject::onEnter();
    scheduleUpdate();
}

void WaterIndicator::onBeforeExit() {
    // The timer and the observer both call back into this object, so both end here.
    unschedule(FlashTimer);
    customEvents().removeObserver(this, LevelEvent::WaterProduced);
}

void WaterIndicator::update(float) {
    // With 10 of 40 units produced, the level is 30 / 40 = 0.75.
    displayWaterLevel(ratio(static_cast<float>(getWaterLeft()), static_cast<float>(maximumCapacity), 0));
}

void WaterIndicator::displayWaterLevel(float level) {
    // Without this check, every frame would paint the bar red again.
    if (level == shownLevel && getChildByTag(BarTag))
        return;
    shownLevel = level;
    drawBar(FlashColor);
    scheduleOnce(FlashTimer, FlashSeconds, [this] { drawBar(WaterColor); });
}

void WaterIndicator::drawBar(Color color) {
    const float cap = CapInCells * getCellInPoints().width;
    const Size size = getContentSize();
    const auto bar = DrawNode::create();
    // The bar fills only the space between foot and lid: with a cell of 20, the height is 180 and
    // the cap 30, so level 0.5 reaches from 30 to 90.
    bar->drawSolidRect({0, cap}, {size.width, cap + (size.height - 2 * cap) * shownLevel}, color);
    removeChildByTag(BarTag);
    addChild(bar, BarZOrder, BarTag);
}
