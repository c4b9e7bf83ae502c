/*
 * Plays the game through random script lines, in rounds made of an opening, up to 200 events and
 * the way back to Home. An opening walks into a menu or replays the start of a level's winning
 * script; the events then aim mostly at nodes that look touchable. The choosing methods only
 * return text, which goes to the driver before the next event is chosen, so each event is chosen
 * from the screen the last one left. The first failure the driver reports ends the play.
 */
#include "playtest/RandomPlay.h"

#include "engine/ui/Widget.h"
#include "level/objects/LevelObject.h"
#include "playtest/NodeTree.h"
#include "presentation/widgets/IconWithText.h"
#include "support/Paths.h"

#include <algorithm>
#include <array>

using namespace engine;
using std::to_string;

namespace playtest {

namespace {

constexpr int EventsPerRound = 200;
constexpr int MostTriesToLeave = 30;

/// Ways into the menus, since chance alone never passes the parental gate.
const std::vector<std::vector<std::string>> MenuOpenings = {
    {},
    {"tap name:play"},
    {"tap name:settings"},
    {"tap name:settings", "tap name:language_icon"},
    {"tap name:change_player"},
    {"tap name:change_player", "tap name:delete", "gate right"},
    {"tap name:parent_section", "gate right"},
    {"tap name:privacy_link", "gate right"},
};

constexpr std::array Keys = {"back", "enter", "backspace", "delete", "left", "home"};
constexpr std::array Texts = {"Ada",    "%s%n",       "\"a b\"",
                              "'); --", "ゆき🙂", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr std::array Waits = {"0.02", "0.05", "0.1", "0.3", "0.5", "1", "3"};

/// One for each level, named by its number.
std::vector<std::filesystem::path> findWinningScripts() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(support::sourceDirectory() / "tests/plays/levels"))
        if (entry.path().extension() == ".steps")
            scripts.push_back(entry.path());
    // Directory order is unspecified; sorting makes the same draw pick the same script everywhere.
    std::ranges::sort(scripts);
    return scripts;
}

bool invitesTouch(const Node& node) {
    return dynamic_cast<const Widget*>(&node) || dynamic_cast<const IconWithText*>(&node) ||
           dynamic_cast<const LevelObject*>(&node);
}

bool isAtPlainHome(Driver& driver) {
    // Home may be on show beneath a panel or an alert, so its name alone does not prove that the
    // way out is finished.
    return driver.holds("name:Home") && driver.holds("scenes is 1") && driver.holds("no name:ParentalGate") &&
           driver.holds("no kind:ButtonsPanelScene") && !driver.getHost().getShownAlert();
}

/// What a grown-up would try next to get out of here.
std::string chooseWayOut(Driver& driver, int tries) {
    if (driver.getHost().getShownAlert())
        return "key back";
    for (const char* button : {"name:ParentalGate>name:back", "name:PauseMenu>name:exit"})
        if (driver.holds(button))
            return std::string("tap ") + button;
    if (driver.holds("name:Home") && driver.holds("kind:ButtonsPanelScene"))
        return "tap kind:ButtonsPanelScene>name:back";
    // The back key does nothing while a result waits to move on by itself.
    return tries % 2 == 0 ? "key back" : "wait 1";
}

void goHome(Driver& driver, Words) {
    // A round may end with the game in the background or a finger still down, so both are undone
    // before looking for a way out.
    driver.run("foreground");
    driver.run("lift");
    // The comma runs the wait before each check, the first included, so that a change of screen
    // has time to end. Tries 0 to 29 each take one step; a check that fails once more at 30 gives
    // up.
    for (int tries = 0; driver.run("wait 0.6"), !isAtPlainHome(driver); ++tries) {
        if (tries == MostTriesToLeave)
            throw Failure("this screen cannot be left");
        driver.run("try " + chooseWayOut(driver, tries));
        driver.run("foreground");
    }
    // Looking like Home is not enough: a tap must still open the picker, and the back key must
    // return from it.
    for (const char* line : {"tap name:play", "expect name:LevelPicker", "key back", "expect name:Home"})
        driver.run(line);
}

} // namespace

bool RandomPlay::play(int events) {
    // 450 events make rounds of 200, 200 and 50. The opening is not counted, and an event of
    // several lines counts once.
    for (; events > 0; events -= EventsPerRound) {
        if (!run(chooseOpening()))
            return false;
        for (int event = 0; event < std::min(events, EventsPerRound); ++event)
            if (!run(chooseEvent()))
                return false;
        // The way home has to succeed, so these lines go without the "try" that run puts before
        // its own.
        if (!driver.play({parseLine("home"), parseLine("expect leftovers is none")}))
            return false;
    }
    return true;
}

bool RandomPlay::run(const std::vector<std::string>& lines) {
    return std::ranges::all_of(lines, [&](const auto& line) { return driver.play({parseLine("try " + line)}); });
}

std::vector<std::string> RandomPlay::chooseOpening() {
    if (below(5) == 0)
        return oneOf(MenuOpenings);

    // Part of the winning script leads to the later puzzles, the challenge or the result.
    static const auto scripts = findWinningScripts();
    const std::filesystem::path file = oneOf(scripts);
    Run steps = readScript(file).front();
    // Only the file's first run is used, cut to a random beginning: of 10 steps it keeps 0 to 10,
    // and with 0 the level is merely opened.
    steps.resize(below(steps.size() + 1));
    std::vector<std::string> lines = {"level " + file.stem().string()};
    for (const Line& step : steps)
        if (step.words[0] != "screenshot")
            lines.push_back(toText(step.words));
    return lines;
}

std::vector<std::string> RandomPlay::chooseEvent() {
    using Lines = std::vector<std::string>;
    // Chance finds the pause button often, and would otherwise spend little of a round in its level.
    if (driver.holds("name:PauseMenu") && below(8) != 0)
        return {"key back"};

    const auto wait = [&] { return std::string("wait ") + oneOf(Waits); };
    const auto stroke = [&](const std::string& gesture) {
        // The start is drawn in a statement of its own because the operands of + have no fixed
        // order, which would leave open which point is drawn first.
        const std::string from = choosePoint();
        return Lines{gesture + " " + from + " to " + choosePoint()};
    };
    const std::pair<int, std::function<Lines()>> eventsByShare[] = {
        {34, [&] { return Lines{"tap " + choosePoint() + " " + to_string(1 + below(2))}; }},
        {24, [&] { return stroke("drag"); }},
        {12, [&] { return stroke("swipe"); }},
        // A finger that stays down lets keys, timers and minimising fall into the middle of a drag.
        {6, [&] { return Lines{"press " + choosePoint()}; }},
        {4, [&] { return Lines{"move " + choosePoint()}; }},
        {4, [&] { return Lines{"lift"}; }},
        {8, [&] { return Lines{wait()}; }},
        {4,
         [&] {
             return Lines{std::string("key ") + oneOf(Keys), "foreground"};
         }},
        {3, [&] { return Lines{std::string("type ") + oneOf(Texts)}; }},
        {1,
         [&] {
             return Lines{"background", wait(), "foreground"};
         }},
    };
    // Each share is taken off the roll until it drops below zero: 60 becomes 26, then 2, then -10,
    // which picks the swipe. The shares must add up to 100, since with a smaller sum a high roll
    // would run past the last entry.
    int roll = below(100);
    return std::ranges::find_if(eventsByShare, [&](const auto& event) { return (roll -= event.first) < 0; })->second();
}

std::string RandomPlay::choosePoint() {
    constexpr int Grid = 1000;
    const Size window = windowBox().size;
    std::vector<Vec2> inviting;
    forEachShownNode([&](const Node& node) {
        if (invitesTouch(node))
            if (const Vec2 centre = boxOf(node).centre(); windowBox().contains(centre))
                inviting.emplace_back(centre.x / window.width, centre.y / window.height);
    });
    const Vec2 anywhere{static_cast<float>(below(Grid)) / Grid, static_cast<float>(below(Grid)) / Grid};
    const Vec2 shares = inviting.empty() || below(4) == 0 ? anywhere : oneOf(inviting);
    return "window@" + to_string(shares.x) + "," + to_string(shares.y);
}

void addHomeWord(Vocabulary& vocabulary) {
    vocabulary.commands["home"] = {0, 0, goHome};
}

} // namespace playtest
