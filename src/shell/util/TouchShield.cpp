/*
 * Keeps touches from passing a node, with a listener that claims every touch offered to it,
 * wherever it lands.
 */
#include "shell/util/TouchShield.h"

#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

void addTouchShield(Node& node) {
    const auto shield = TouchListener::create();
    shield->swallows = true;
    shield->onBegan = [](const Touch&) { return true; };
    controller().getInput().addTouchListener(shield, &node);
}
