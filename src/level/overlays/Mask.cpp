/*
 * Lays a window-sized picture over a target node, hidden at first, and takes touches only while
 * shown.
 */
#include "level/overlays/Mask.h"

#include "shell/NodeTags.h"
#include "shell/SharedPictures.h"
#include "shell/util/NodeHelpers.h"

using namespace engine;

RefPtr<Mask> Mask::create(GameBoard* board, int zOrder, Node* target) {
    auto mask = makeNode<Mask>(board);
    mask->initWithFile(zOrder, *target);
    return mask;
}

void Mask::initWithFile(int z, Node& target) {
    setTexture(SharedPictures::Mask);
    stretchToSize(*this, windowSize);
    target.addChild(this, z, MaskTag);
    setVisible(false);
    scheduleUpdate();
}

void Mask::update(float /*seconds*/) {
    coverWindow();
}

void Mask::coverWindow() {
    // Undoes the parent's offset: with the parent at x = -300, the mask moves 300 to the right.
    setPosition(windowSize.centre() - getParentPosition());
}

void Mask::setVisible(bool shown) {
    LevelObject::setVisible(shown);
    enableTouch(shown);
    coverWindow();
}
