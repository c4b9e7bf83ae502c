/*
 * Adds the words for a balance beam: a command that hangs an object on a chain, terms for chain
 * ends and for objects that hang, and facts for load and tilt. All of them find the beam anew
 * through findBeam, so nothing is kept from line to line. Without a beam the command and the facts
 * fail, while the terms merely match nothing, as they are asked about one node after another.
 */
#include "level/draggable/UserInputObject.h"
#include "level/objects/Chain.h"
#include "level/objects/ChainLink.h"
#include "playtest/Driver.h"
#include "playtest/LevelWords.h"
#include "playtest/NodeTree.h"
#include "puzzle/connectors/BeamBalanceConnector.h"
#include "support/Gestures.h"

#include <algorithm>

using namespace engine;

namespace playtest {

namespace {

constexpr int CarryingFrames = 30;
constexpr float LevelDegrees = 2;

/// The first open beam in the window, which may be a challenge's, or else the last balanced one; null without any.
BeamBalanceConnector* findBeam() {
    std::vector<BeamBalanceConnector*> beams;
    forEachShownNode([&](Node& node) {
        if (auto* beam = dynamic_cast<BeamBalanceConnector*>(&node); beam && boxOf(node).intersects(windowBox()))
            beams.push_back(beam);
    });
    const auto open = std::ranges::find(beams, false, &Connector::isConnected);
    return open != beams.end() ? *open : beams.empty() ? nullptr : beams.back();
}

BeamBalanceConnector& shownBeam() {
    if (BeamBalanceConnector* beam = findBeam())
        return *beam;
    throw Failure("the window shows no beam");
}

const Chain& chainOn(const std::string& side) {
    if (side != "left" && side != "right")
        throw Failure("expected left or right");
    const auto& chains = shownBeam().getChains();
    // The left chain is the first in the beam's list and the right one the second; the check below
    // covers a beam with fewer chains.
    const std::size_t index = side == "left" ? 0 : 1;
    if (index >= chains.size())
        throw Failure("the beam has no chain on the " + side);
    return *chains[index];
}

void hang(Driver& driver, Words words) {
    const ChainLink& link = *chainOn(words[1]).getLinks().back();
    Vec2 finger = driver.target(words[0]).getPoint();
    support::press(finger);
    // The finger follows the chain as the beam swings.
    for (int frames = CarryingFrames; frames > 0; --frames) {
        // Each frame covers one part in as many as there are frames left: 1/30 of the way at
        // first, half with two left, all of it in the last. So the finger ends on the link's
        // centre however far the link has swung, and moves evenly if it stays still.
        const Vec2 next = finger.lerp(boxOf(link).centre(), 1 / static_cast<float>(frames));
        support::slide(std::exchange(finger, next), next, 1);
    }
    support::lift(finger);
}

bool isChainEnd(Node& node, const std::string& side) {
    // The beam is checked before chainOn is called, since chainOn would throw without one and end
    // the whole search.
    return dynamic_cast<ChainLink*>(&node) && findBeam() && chainOn(side).getLinks().back().get() == &node;
}

Vocabulary::Term hangingTerm(const std::string& side) {
    // The side is captured by copy, because the term outlives this call.
    return [side](Node& node, const std::string& value) {
        const auto* object = dynamic_cast<const UserInputObject*>(&node);
        return object && findBeam() && std::ranges::count(chainOn(side).getAttachedObjects(), object) > 0 &&
               (value.empty() || object->getValue() == toInteger(value));
    };
}

std::string load(Driver&, Words words) {
    std::vector<std::string> values;
    for (const int value : chainOn(words[0]).getWeightArrayAttached())
        values.push_back(std::to_string(value));
    return joinOrNone(values);
}

std::string beamState(Driver&, Words) {
    const BeamBalanceConnector& beam = shownBeam();
    if (beam.isConnected())
        return "balanced";
    // A connected beam has been answered already, whatever its angle. Of the others, 1.5 degrees
    // is "level", -5 is "left-down", and 2 is already "right-down".
    return std::abs(beam.getRotation()) < LevelDegrees ? "level" : beam.getRotation() < 0 ? "left-down" : "right-down";
}

} // namespace

void addBeamWords(Vocabulary& vocabulary) {
    vocabulary.commands["hang"] = {2, 2, hang};
    vocabulary.terms["chain"] = isChainEnd;
    vocabulary.terms["left"] = hangingTerm("left");
    vocabulary.terms["right"] = hangingTerm("right");
    vocabulary.facts["load"] = {1, load};
    vocabulary.facts["beam"] = {0, beamState};
}

} // namespace playtest
