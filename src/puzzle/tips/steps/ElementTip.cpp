/*
 * Runs change() of the derived class once, after the cue and the delay, and then ends the tip.
 */
#include "puzzle/tips/steps/ElementTip.h"

#include "engine/actions/Actions.h"
#include "level/physics/PhysicsUtil.h"

using namespace engine;

void ElementTip::start() {
    Tip::start();
    awaitStart([this](RefCounted*) {
        runOnScene(act::after(getRepeatAfter(), [this] {
            change();
            stopAndExecuteNext();
        }));
    });
}

std::vector<UserInputObject*> ElementTip::findObjects(int tag) {
    const Node* level = findLevelLayer();
    if (!level)
        return {};
    std::vector<UserInputObject*> objects = PhysicsUtil::getChildrenByTag(level, tag);
    // Null entries are dropped here so that callers can use each pointer unchecked.
    std::erase(objects, nullptr);
    return objects;
}
