/*
 * Turns answers to a challenge into ordinary "wait until" and "tap" lines played through
 * Driver::run, so each key or option may take its time to appear.
 */
#include "playtest/Driver.h"
#include "playtest/LevelWords.h"

namespace playtest {
namespace {

void tapWhenShown(Driver& driver, const std::string& target) {
    driver.run(std::vector<std::string>{"wait", "until", target});
    driver.run(std::vector<std::string>{"tap", target});
}

void answer(Driver& driver, Words words) {
    // "answer 12" taps key_1 and then key_2, waiting for each.
    for (const char digit : words[0])
        tapWhenShown(driver, std::string("name:challenge>name:key_") + digit);
}

void choose(Driver& driver, Words words) {
    tapWhenShown(driver, "name:option>text:" + words[0]);
}

} // namespace

void addChallengeWords(Vocabulary& vocabulary) {
    vocabulary.commands["answer"] = {1, 1, answer};
    vocabulary.commands["choose"] = {1, 1, choose};
}

} // namespace playtest
