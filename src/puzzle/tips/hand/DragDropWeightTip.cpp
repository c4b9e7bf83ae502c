/*
 * Chooses the weight to drag and the place to drop it for a beam balance. findDragged() takes the
 * leftmost node with the drag tag and the wanted value. findTarget() refines the choice of the
 * base: a resting floor is replaced by a marker inside the window, a beam by the last link of one
 * of its chains. getLine() recognises the marker, and so depends on findTarget() having run before
 * it.
 */
#include "puzzle/tips/hand/DragDropWeightTip.h"

#include "level/draggable/UserInputObject.h"
#include "level/draggable/UserInputObjectRestingFloor.h"
#include "level/objects/Chain.h"
#include "level/objects/ChainLink.h"
#include "presentation/voice/VoiceLine.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "puzzle/tips/TipsFormat.h"
#include "puzzle/tips/hand/Leftmost.h"

using namespace engine;

namespace {

constexpr float MarkerShareOfWindow = 0.25f;

} // namespace

int DragDropWeightTip::getWeight() const {
    return getData()[TipKey::Weight].intOr(0);
}

bool DragDropWeightTip::isInverse() const {
    return getData()[TipKey::IsInverse].boolOr(false);
}

void DragDropWeightTip::setUp() {
    DragDropTip::setUp();
    // The hand exists only if the base found the level layer. Without it the tip does not listen
    // for the stop notification either.
    if (getGesture())
        awaitStop();
}

void DragDropWeightTip::cleanup() {
    DragDropTip::cleanup();
    if (marker)
        marker->removeFromParent();
}

// With a weight of 0 a node need not even be a UserInputObject.
bool DragDropWeightTip::isCorrectWeight(const Node& node) const {
    const auto* object = dynamic_cast<const UserInputObject*>(&node);
    return getWeight() == 0 || (object && object->getValue() == getWeight());
}

Node* DragDropWeightTip::findDragged(const Node& level) const {
    return findLeftmost(
        level, [this](const Node& node) { return node.getTag() == getDragNodeTag() && isCorrectWeight(node); });
}

Node* DragDropWeightTip::findTarget(Node& level, const Node& dragged) {
    Node* target = DragDropTip::findTarget(level, dragged);
    // A null target fails both casts and is returned as it is, so it needs no test of its own.
    if (dynamic_cast<UserInputObjectRestingFloor*>(target))
        return placeMarker(level);
    if (const auto* beam = dynamic_cast<BeamBalanceConnector*>(target))
        return chooseLink(*beam);
    return target;
}

Node* DragDropWeightTip::chooseLink(const BeamBalanceConnector& beam) const {
    const auto& chains = beam.getChains();
    if (chains.empty())
        return nullptr;
    const Chain* chain = chains[0].get();
    if (chains.size() > 1) {
        // The lighter chain is chosen, or the heavier one if inverse. With 5 on the first and 3 on
        // the second the surplus is 2: the weight goes to the second, or to the first if inverse.
        // On a tie it is the first either way.
        const int surplus = chain->getWeightAttached() - chains[1]->getWeightAttached();
        if (isInverse() ? surplus < 0 : surplus > 0)
            chain = chains[1].get();
    }
    return chain->getLinks().empty() ? nullptr : chain->getLinks().back().get();
}

Node* DragDropWeightTip::placeMarker(Node& level) {
    // Made once and then moved at each showing, so that repeated hints do not pile up nodes in the
    // level.
    if (!marker) {
        marker = Node::create();
        level.addChild(marker, 0, WeightDropMarkerTag);
    }
    // In the window, however far the level has scrolled.
    marker->setPosition(
        level.convertToNodeSpace({windowSize.width * MarkerShareOfWindow, windowSize.height * MarkerShareOfWindow}));
    return marker.get();
}

const char* DragDropWeightTip::getLine(const Node& target) const {
    // Compares identity: the target is the marker only when the drop goes to the resting floor,
    // which means that a weight is taken off.
    return marker == &target ? VoiceLine::RemoveThisWeight : VoiceLine::AddThisWeight;
}
