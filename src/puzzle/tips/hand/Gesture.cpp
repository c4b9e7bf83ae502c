/*
 * Sets the hand up as the character "gesture", and reports success in any case.
 */
#include "puzzle/tips/hand/Gesture.h"

bool Gesture::initCharacter() {
    name = "gesture";
    onAfterInitShouldAddLightingEffects(true);
    return true;
}
