/*
 * Counts seconds down on a button with a text label and announces the end. Entering the scene
 * schedules update, but time adds up only while the counting flag is set; stopping keeps the
 * elapsed time, so a later start goes on from there. Once the time is up, the flag is cleared and
 * the news goes out both as a notification and as a custom event.
 */
#include "level/overlays/LevelTimer.h"

#include "engine/core/Boxed.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Time.h"
#include "engine/scene/Label.h"
#include "level/LevelEvents.h"
#include "shell/SharedPictures.h"
#include "shell/localisation/FontUtil.h"
#include "shell/util/NodeHelpers.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr Size SizeInCells{4, 1.5f};
constexpr float LabelWidthShare = 0.85f;
constexpr int TimeLabelTag = 369;
constexpr int TimeLabelZOrder = 2;

std::string withTwoDigits(int number) {
    return (std::abs(number) < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

RefPtr<LevelTimer> LevelTimer::create(GameBoard* board, Vec2 position, int seconds) {
    return makeNode<LevelTimer>(board, position, seconds);
}

LevelTimer::LevelTimer(GameBoard* board, Vec2 position, int seconds)
    : LevelObject(board, position), duration(seconds) {}

std::string LevelTimer::getFormattedTime(int seconds) {
    return withTwoDigits(seconds / 60) + " : " + withTwoDigits(seconds % 60);
}

bool LevelTimer::init() {
    if (!setSpriteFrame(SharedPictures::GreenButtonFrame))
        return false;
    const Size size = SizeInCells * getCellInPoints().width;
    stretchToSize(*this, size);

    const auto label = createOutlinedLabel(getFormattedTime(duration), FontUtil::englishButtonFont(), size.height);
    shrinkToWidth(*label, size.width * LabelWidthShare);
    // The label inherits the button's uneven stretch, so its own scale is divided by it: 0.8 under
    // a button scaled 2 by 0.5 becomes 0.4 by 1.6.
    label->setScale(ratio(label->getScale(), getScaleX()), ratio(label->getScale(), getScaleY()));
    label->setPosition(getContentSize().centre());
    addChild(label, TimeLabelZOrder, TimeLabelTag);
    return true;
}

void LevelTimer::onEnter() {
    LevelObject::onEnter();
    scheduleUpdate();
}

void LevelTimer::update(float seconds) {
    if (!counting)
        return;
    elapsed += seconds;
    const double left = duration - elapsed;
    // The cast drops the fraction: 64.9 seconds left read "01 : 04".
    getChildByTag<Label>(TimeLabelTag)->setString(getFormattedTime(left > 0 ? static_cast<int>(left) : 0));
    if (left <= TimeTolerance)
        notifyTimerListeners();
}

void LevelTimer::notifyTimerListeners() {
    // Cleared before posting, so the next update returns early and does not announce again.
    counting = false;
    notifications().post(LevelNotification::CountdownTimerFinished);
    customEvents().post(LevelEvent::CountdownTimerFinished, box(true));
}
