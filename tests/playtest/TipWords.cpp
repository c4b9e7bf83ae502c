/*
 * Adds the script words for the tutorial: a command that follows its hand, a term that picks the
 * hand out of the tree, and a fact that tells whether a tip is running, read from the observers of
 * the level's exit.
 */
#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "playtest/Driver.h"
#include "playtest/LevelWords.h"
#include "support/Fingertip.h"

using namespace engine;

namespace playtest {

namespace {

void follow(Driver&, Words words) {
    if (words[0] != "hand")
        throw Failure("expected \"follow hand\"");
    if (const auto objection = support::followHand())
        throw Failure(*objection);
}

/// Only a started tip waits for the level to be left.
std::string tutorialState(Driver&, Words) {
    return notifications().countObservers(LevelNotification::ExitLevel) > 0 ? "running" : "over";
}

} // namespace

void addTipWords(Vocabulary& vocabulary) {
    vocabulary.commands["follow"] = {1, 1, follow};
    // Compares addresses, so only the hand found at that moment matches, whatever its name.
    vocabulary.terms["hand"] = [](Node& node, const std::string&) { return &node == support::findHand(); };
    vocabulary.facts["tutorial"] = {0, tutorialState};
}

} // namespace playtest
