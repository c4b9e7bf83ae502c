/*
 * Shows a spinner by swapping the picture of one sprite in a repeating sequence. init() must come
 * first, since moving, starting and stopping all use the sprite that it makes. Starting shows the
 * sprite, and stopping hides it unless hidesWhenStopped is off.
 */
#include "presentation/widgets/ActivityIndicator.h"

#include "engine/actions/Actions.h"
#include "engine/core/Controller.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

#include <string>

using namespace engine;

namespace {

constexpr auto Sheet = "Assets/image/vantorel/loading/activity_indicator.plist";
constexpr auto SheetTexture = "Assets/image/vantorel/loading/activity_indicator.png";
constexpr int FrameCount = 12;
constexpr float SecondsPerFrame = 0.1f;

std::string frameName(int number) {
    return "activity_indicator_" + std::to_string(number) + ".gif";
}

} // namespace

RefPtr<ActivityIndicator> ActivityIndicator::create() {
    return makeNode<ActivityIndicator>();
}

bool ActivityIndicator::init() {
    // The sheet must be in the cache before its frames are asked for by name.
    SpriteFrameCache::instance().addSheet(Sheet);
    setTexture(SheetTexture);
    for (int number = 1; number <= FrameCount; ++number)
        frames.push_back(SpriteFrameCache::instance().get(frameName(number)));

    spinner = Sprite::createWithFrame(frames.front());
    spinner->setPosition(controller().getWindowSize().centre());
    addChild(spinner);
    return true;
}

void ActivityIndicator::setPosition(Vec2 newPosition) {
    spinner->setPosition(newPosition);
}

void ActivityIndicator::setParent(Node* newParent) {
    SpriteBatchNode::setParent(newParent);
    // An indicator added to a parent without having been started is hidden here; removal, with a
    // null parent, changes nothing.
    if (newParent)
        updateVisibility();
}

void ActivityIndicator::startAnimating() {
    // A second start would run two sequences on the sprite at once.
    if (std::exchange(animating, true))
        return;
    spinner->setVisible(true);
    act::ActionList turn;
    for (const auto& frame : frames) {
        // The sprite is held by a bare pointer, because it runs this action itself and a RefPtr
        // would close a cycle. Each picture stays for 0.1 seconds, so a turn of 12 takes 1.2.
        turn.push_back(act::call([sprite = spinner.get(), frame] { sprite->setSpriteFrame(frame); }));
        turn.push_back(act::delay(SecondsPerFrame));
    }
    spinner->runAction(act::repeatForever(act::sequence(std::move(turn))));
}

void ActivityIndicator::stopAnimating() {
    if (!std::exchange(animating, false))
        return;
    spinner->stopAllActions();
    updateVisibility();
}

void ActivityIndicator::updateVisibility() {
    if (hidesWhenStopped && !animating)
        spinner->setVisible(false);
}
