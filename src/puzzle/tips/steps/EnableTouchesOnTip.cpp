/*
 * Switches touches on or off, as the tip's data says, for the element given at construction.
 * ElementTip calls change() after the cue, and the switch there picks either a factory, found by
 * its tag, or a group of draggable objects from findObjects().
 */
#include "puzzle/tips/steps/EnableTouchesOnTip.h"

#include "level/draggable/UserInputObject.h"
#include "puzzle/tips/TipsFormat.h"
#include "shell/NodeTags.h"
#include "shell/platform/CLSLOG.h"

bool EnableTouchesOnTip::isTouchEnabled() const {
    return getData()[TipKey::IsTouchEnabled].asBool();
}

void EnableTouchesOnTip::enableTouchesOnNotification() {
    const bool enable = isTouchEnabled();
    switch (element) {
    case Element::BlockFactory:
        CLSLOG("Enabling the touches for the block factory: %d", enable);
        return enableTouchesOnObject(enable, BlockFactoryTag);
    case Element::WaterFactory:
        CLSLOG("Enabling the touches for the water factory: %d", enable);
        return enableTouchesOnObject(enable, WaterFactoryTag);
    case Element::UserInputObjects:
        CLSLOG("Enabling the touches for the user input objects: %d", enable);
        return enableTouchesOnUserInputObjects(enable, UserInputObjectTag);
    case Element::SnappedUserInputObjects:
        CLSLOG("Enabling the touches for the snapped user input objects: %d", enable);
        return enableTouchesOnUserInputObjects(enable, SnappedUserInputObjectTag);
    // The panel has no touches to switch here, so a tip for it changes nothing and simply goes on.
    case Element::PowerUpPanel:
        return;
    }
}

void EnableTouchesOnTip::enableTouchesOnUserInputObjects(bool enable, int tag) {
    // Immovable objects are skipped in both directions, so enabling cannot free them.
    for (UserInputObject* object : findObjects(tag))
        if (!object->isNonMovable())
            object->enableTouch(enable);
}
