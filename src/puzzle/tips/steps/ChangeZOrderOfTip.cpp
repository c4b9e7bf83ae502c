/*
 * Gives the loose objects in the level the z order from the tip's data; for any other element
 * change() does nothing and the tip still goes on.
 */
#include "puzzle/tips/steps/ChangeZOrderOfTip.h"

#include "level/draggable/UserInputObject.h"
#include "puzzle/tips/TipsFormat.h"
#include "shell/NodeTags.h"

int ChangeZOrderOfTip::zOrder() const {
    return getData()[TipKey::ZOrder].asInt();
}

void ChangeZOrderOfTip::change() {
    if (element == Element::UserInputObjects)
        changeZOrderOnUserInputObjects(zOrder(), UserInputObjectTag);
}

void ChangeZOrderOfTip::changeZOrderOnUserInputObjects(int z, int tag) {
    for (UserInputObject* object : findObjects(tag))
        object->setZOrder(z);
}
