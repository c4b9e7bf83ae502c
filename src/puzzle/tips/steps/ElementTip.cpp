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
    return level ? PhysicsUtil::getChildrenByTag(level, tag) : std::vector<UserInputObject*>();
}
