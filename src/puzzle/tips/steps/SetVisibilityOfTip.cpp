/*
 * Shows or hides one element as the tip's data says, through the base class's helper for the
 * panel, by tag for the block factory, and object by object for the loose ones.
 */
#include "puzzle/tips/steps/SetVisibilityOfTip.h"

#include "level/draggable/UserInputObject.h"
#include "puzzle/tips/TipsFormat.h"
#include "shell/NodeTags.h"

bool SetVisibilityOfTip::isVisible() const {
    return getData()[TipKey::IsVisible].asBool();
}

void SetVisibilityOfTip::setVisibilityOnNotification() {
    // The water factory and the snapped objects match no branch, so they keep their visibility.
    if (element == Element::PowerUpPanel)
        setVisibilityOfPowerUpPanel(isVisible());
    else if (element == Element::BlockFactory)
        setVisibilityOfBlockFactory(isVisible());
    else if (element == Element::UserInputObjects)
        setVisibilityOfUserInputObjects(isVisible());
}

void SetVisibilityOfTip::setVisibilityOfBlockFactory(bool visible) {
    if (engine::Node* factory = findInScene(BlockFactoryTag))
        factory->setVisible(visible);
}

void SetVisibilityOfTip::setVisibilityOfUserInputObjects(bool visible) {
    for (UserInputObject* object : findObjects(UserInputObjectTag))
        object->setVisible(visible);
}
