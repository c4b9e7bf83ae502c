/*
 * Listens for the stop notification as soon as it starts, a frame before the hand is set up, and
 * looks up the dragged block by its tag alone.
 */
#include "puzzle/tips/hand/DragDropBlockTip.h"

#include "engine/scene/Node.h"

void DragDropBlockTip::start() {
    DragDropTip::start();
    awaitStop();
}

engine::Node* DragDropBlockTip::findDragged(const engine::Node& level) const {
    return level.getChildByTag(getDragNodeTag());
}
