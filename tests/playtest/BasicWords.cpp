/*
 * Fills a vocabulary with the words that work in any part of the game: gestures, keys, waiting,
 * conditions, app state and ways to name a node. Each command is stored with the least and most
 * number of words it takes; Driver::run checks these before the call, so the functions here index
 * their words without checking again. A line that cannot be done throws Failure. The press, move
 * and lift commands share one finger position that lasts from line to line, so a press has to come
 * before the other two.
 */
#include "engine/core/Controller.h"
#include "engine/input/InputDispatcher.h"
#include "engine/window/OffscreenView.h"
#include "playtest/Driver.h"
#include "playtest/NodeTree.h"
#include "support/Gestures.h"

#include <iostream>

using namespace engine;

namespace playtest {

namespace {

// A bound rather than a true "any": Driver::run refuses a line with 100 words after the command.
constexpr std::size_t AnyNumber = 99;
constexpr float DefaultPatience = 30;
constexpr int DragFrames = 24;
constexpr int RestFrames = 6;

void wait(Driver& driver, Words words) {
    if (words[0] != "until")
        return support::runSeconds(toNumber(words[0]));
    // An "until" with nothing after it leaves an empty condition, which findObjection refuses with
    // a Failure.
    Words condition = words.subspan(1);
    float patience = DefaultPatience;
    // More than two words are needed, so that a condition is left once "within" and its number are
    // cut off. "until name:door within 5" gives a patience of 5 and the condition "name:door".
    if (condition.size() > 2 && condition[condition.size() - 2] == "within") {
        patience = toNumber(condition.back());
        condition = condition.first(condition.size() - 2);
    }
    // A malformed condition throws out of findObjection as soon as it is asked, so a typing
    // mistake does not use up the patience.
    if (!support::runUntil([&] { return !driver.findObjection(condition); }, patience))
        throw Failure("waited in vain: " + *driver.findObjection(condition));
}

void expect(Driver& driver, Words condition) {
    if (const auto objection = driver.findObjection(condition))
        throw Failure(*objection);
}

// The words after "try" are a whole line of their own, played through Driver::run. Only Failure is
// swallowed: a std::runtime_error, as from a screenshot that cannot be written, still gets out.
void attempt(Driver& driver, Words line) {
    try {
        driver.run(line);
    } catch (const Failure&) {
        // Trouble that the game ran into stays noted, and fails the whole line all the same.
    }
}

/// Where the finger is while it is down.
Vec2 finger;

void press(Driver& driver, const std::string& word) {
    // The point is kept because later slides start from it and the lift happens at it.
    finger = driver.target(word).getPoint();
    support::press(finger);
}

void slideTo(Vec2 goal, int frames) {
    // The exchange hands over the old position as the start and stores the goal as the new one. As
    // goal is a copy, the order in which the arguments are evaluated makes no difference.
    support::slide(std::exchange(finger, goal), goal, frames);
}

/// Follows a goal that moves meanwhile, as an eye would.
void moveOnto(Node& goal, Vec2 point) {
    // The game may drop the node during the frames that the slide runs; this reference keeps it
    // alive, so that isRunning can still be asked.
    const RefPtr<Node> held = &goal;
    // With a box centred on (100, 50) and a point of (110, 50) the offset is (10, 0). If the
    // centre has moved to (120, 50) after the slide, the finger goes on to (130, 50).
    const Vec2 offset = point - boxOf(goal).centre();
    slideTo(point, DragFrames);
    // Six slides of one frame each aim anew at the box. A node that has left the scene has no
    // useful box, so the finger then stays with the first point.
    for (int frame = 0; frame < RestFrames; ++frame)
        slideTo(goal.isRunning() ? boxOf(goal).centre() + offset : point, 1);
}

void move(Driver& driver, Words words) {
    const Target goal = driver.target(words[0]);
    moveOnto(goal.getNode(), goal.getPoint());
}

std::pair<Target, Target> readEnds(Driver& driver, Words words) {
    if (words[1] != "to")
        throw Failure("expected FROM to GOAL");
    return {driver.target(words[0]), driver.target(words[2])};
}

void drag(Driver& driver, Words words) {
    // The goal is chosen first, since picking something up can change what the words name.
    const Target goal = readEnds(driver, words).second;
    const RefPtr<Node> goalNode = &goal.getNode();
    // The point is read before the press as well, so it belongs to the scene as it was before
    // anything was picked up.
    const Vec2 goalPoint = goal.getPoint();
    press(driver, words[0]);
    moveOnto(*goalNode, goalPoint);
    support::lift(finger);
}

void swipe(Driver& driver, Words words) {
    const auto [from, goal] = readEnds(driver, words);
    support::swipe(from.getPoint(), goal.getPoint());
}

void key(Driver&, Words words) {
    static const std::map<std::string, Key> keys = {
        {"back", Key::Back}, {"enter", Key::Enter}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
        {"left", Key::Left}, {"right", Key::Right}, {"home", Key::Home},           {"end", Key::End}};
    const auto found = keys.find(words[0]);
    if (found == keys.end())
        throw Failure("\"" + words[0] + "\" is no key");
    support::hitKey(found->second);
}

void type(Driver&, Words words) {
    // Without this check, text typed while no field listens would pass for a line that worked.
    if (!controller().getInput().getTextReceiver())
        throw Failure("nothing has the keyboard");
    controller().getInput().typeText(words[0]);
    support::runFrames();
}

void tap(Driver& driver, Words words) {
    const int times = words.size() > 1 ? toInteger(words[1]) : 1;
    // The target is built anew for each tap, so a second tap follows a node that the first one
    // moved. A count of zero or less taps nothing.
    for (int count = 0; count < times; ++count)
        support::tap(driver.target(words[0]).getPoint());
}

std::string lastOpenedAddress(Driver& driver, Words) {
    const auto& addresses = driver.getHost().getOffscreenView().getOpenedUrls();
    // The latest address counts. With none opened the fact is an empty text, not a failure.
    return addresses.empty() ? "" : addresses.back();
}

void addCommands(std::map<std::string, Vocabulary::Command>& commands) {
    // The counts leave out the command itself: "drag A to B" has three words.
    commands["wait"] = {1, AnyNumber, wait};
    commands["expect"] = {1, AnyNumber, expect};
    commands["try"] = {1, AnyNumber, attempt};
    commands["tap"] = {1, 2, tap};
    commands["drag"] = {3, 3, drag};
    commands["swipe"] = {3, 3, swipe};
    commands["press"] = {1, 1, [](Driver& driver, Words words) { press(driver, words[0]); }};
    commands["move"] = {1, 1, move};
    commands["lift"] = {0, 0, [](Driver&, Words) { support::lift(finger); }};
    commands["key"] = {1, 1, key};
    commands["type"] = {1, 1, type};
    commands["background"] = {0, 0, [](Driver& driver, Words) { driver.getHost().enterBackground(); }};
    commands["foreground"] = {0, 0, [](Driver& driver, Words) { driver.getHost().enterForeground(); }};
    commands["screenshot"] = {1, 1, [](Driver& driver, Words words) { driver.screenshot(words[0]); }};
    commands["tree"] = {0, 0, [](Driver&, Words) { std::cout << describeTree(); }};
    commands["allow"] = {1, 1, [](Driver& driver, Words words) { driver.allowProblem(words[0]); }};
    // Forgets the sounds heard so far, so that a later "heard" speaks only of those started after
    // this line.
    commands["listen"] = {0, 0, [](Driver& driver, Words) { driver.getHeardSounds().clear(); }};
}

void addTerms(std::map<std::string, Vocabulary::Term>& terms) {
    // Matches running nodes without a parent, except the controller's overlay, which is no scene
    // of the game. The value is ignored.
    terms["window"] = [](Node& node, const std::string&) {
        return !node.getParent() && node.isRunning() && &node != &controller().getOverlay();
    };
    terms["name"] = [](Node& node, const std::string& value) { return node.getName() == value; };
    terms["tag"] = [](Node& node, const std::string& value) { return node.getTag() == toInteger(value); };
    terms["kind"] = [](Node& node, const std::string& value) { return classNameOf(node) == value; };
    terms["text"] = [](Node& node, const std::string& value) { return textOf(node) == value; };
    // Looks for a part, where "text" wants the whole: "Start game" matches says:game but not
    // text:game.
    terms["says"] = [](Node& node, const std::string& value) { return textOf(node).find(value) != std::string::npos; };
}

void addFacts(std::map<std::string, Vocabulary::Fact>& facts) {
    // A fact answers text, even for numbers, since findObjection compares it with the words of the
    // script.
    facts["count"] = {
        1, [](Driver& driver, Words words) { return std::to_string(driver.target(words[0]).findAll().size()); }};
    facts["scenes"] = {0, [](Driver&, Words) { return std::to_string(controller().getSceneCount()); }};
    facts["paused"] = {0, [](Driver&, Words) { return yesOrNo(controller().isPaused()); }};
    facts["heard"] = {1,
                      [](Driver& driver, Words words) { return yesOrNo(driver.getHeardSounds().contains(words[0])); }};
    facts["clipboard"] = {0,
                          [](Driver& driver, Words) { return driver.getHost().getOffscreenView().getClipboardText(); }};
    facts["opened"] = {0, lastOpenedAddress};
}

} // namespace

void addBasicWords(Vocabulary& vocabulary) {
    addCommands(vocabulary.commands);
    addTerms(vocabulary.terms);
    addFacts(vocabulary.facts);
}

} // namespace playtest
