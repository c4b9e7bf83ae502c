/*
 * Starts the game offscreen and plays script lines to it in order. play hands the words of each
 * line to run, which finds the command, checks its word count, carries it out, draws a frame and
 * fails if any trouble has been noted. Trouble comes from the asset watcher and from scans of the
 * shown texts, and is gathered in one set that run never empties. The watchers hold a pointer to
 * the driver, so the destructor takes them away.
 */
#include "playtest/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/core/Controller.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/window/OffscreenView.h"
#include "playtest/LevelWords.h"
#include "playtest/NodeTree.h"
#include "playtest/RandomPlay.h"
#include "support/Gestures.h"

#include <algorithm>
#include <iostream>

using namespace engine;

namespace playtest {

namespace {

constexpr float WatchSeconds = 0.25f;
constexpr int ScreenshotHeight = 768;

} // namespace

Driver::Driver(const Settings& settings) : shots(settings.shots), echo(settings.echo), host(settings.host) {
    addBasicWords(vocabulary);
    addGameWords(vocabulary);
    addLevelWords(vocabulary);
    addBridgeWords(vocabulary);
    addBeamWords(vocabulary);
    addFireWords(vocabulary);
    addTipWords(vocabulary);
    addChallengeWords(vocabulary);
    addHomeWord(vocabulary);
    // Only the function is replaced, so the word count is still checked. This has to follow
    // addBasicWords, which sets the command. play calls the method itself and is not affected.
    if (settings.skipsScreenshots)
        vocabulary.commands["screenshot"].run = [](Driver&, Words) {};
    // The seed and the watchers come before the launch, so that random draws and missing assets of
    // the launch count too. Trouble noted there fails the first line, unless that line is an
    // "allow" that covers it.
    random::seed(settings.seed);
    watchGame();
    host.launch();
    support::runFrames();
}

Driver::~Driver() {
    setAssetProblemWatcher({});
    Audio::instance().setPlayListener({});
    // This also stops the watch for leftovers that the level words schedule on the same overlay.
    controller().getOverlay().unscheduleAll();
}

void Driver::watchGame() {
    setAssetProblemWatcher([this](std::string_view line) { noteProblem(line); });
    // Keeps the bare name, "tap" for "sounds/tap.mp3"; a sound started twice is in the set once.
    Audio::instance().setPlayListener(
        [this](const Audio::Request& sound) { heardSounds.insert(std::filesystem::path(sound.path).stem()); });
    // run scans only when its command is over. This scan also finds a key that shows during a long
    // wait and is gone before the end.
    controller().getOverlay().schedule("watch", WatchSeconds, [this] { noteUntranslatedKeys(); });
}

void Driver::allowProblem(const std::string& text) {
    allowedProblems.push_back(text);
    // Trouble noted earlier is dropped too, so an "allow" works for what has already happened.
    std::erase_if(problems, [&](const std::string& problem) { return problem.find(text) != problem.npos; });
}

void Driver::noteProblem(std::string_view problem) {
    if (std::ranges::none_of(allowedProblems, [&](const auto& text) { return problem.find(text) != problem.npos; }))
        problems.emplace(problem);
}

void Driver::noteUntranslatedKeys() {
    forEachShownNode([this](const Node& node) {
        if (const std::string text = textOf(node); text.find("str_") != std::string::npos)
            noteProblem("untranslated text: " + text);
    });
}

bool Driver::play(const Run& lines) {
    for (const Line& line : lines) {
        if (echo)
            std::cout << toText(line.words) << std::endl;
        try {
            // Set before the line runs, since commands look up the files they name beside their
            // script.
            folder = line.folder;
            run(line.words);
        } catch (const Failure& failure) {
            // Only a Failure is reported this way; any other exception leaves play.
            std::cerr << line.place << ": " << failure.what() << "\n  see " << screenshot("failure").string() << '\n';
            return false;
        }
    }
    return true;
}

void Driver::run(Words words) {
    const auto found = vocabulary.commands.find(words[0]);
    if (found == vocabulary.commands.end())
        throw Failure("\"" + words[0] + "\" is no command");
    const Vocabulary::Command& command = found->second;
    const Words arguments = words.subspan(1);
    if (arguments.size() < command.leastWords || arguments.size() > command.mostWords)
        throw Failure("\"" + words[0] + "\" has the wrong number of words after it");
    // A command may call run itself, as "try" and "answer" do. The checks below are then made for
    // the inner line and again for the outer one.
    command.run(*this, arguments);

    // Recording a frame takes every node through its drawing code, without the cost of pixels.
    controller().drawFrameNow();
    noteUntranslatedKeys();
    std::string report;
    for (const std::string& problem : problems)
        report += "\n  " + problem;
    if (!report.empty())
        throw Failure("the game ran into trouble:" + report);
}

std::optional<std::string> Driver::findObjection(Words condition) {
    // A single word is taken as a target, even if a fact has that name: a fact needs its verb and
    // value.
    if (condition.size() == 1)
        return target(condition[0]).findAll().empty() ? std::optional("the window shows no " + condition[0])
                                                      : std::nullopt;
    if (condition.size() == 2 && condition[0] == "no")
        return findObjection(condition.subspan(1)) ? std::nullopt : std::optional("the window shows " + condition[1]);

    const auto fact = condition.empty() ? vocabulary.facts.end() : vocabulary.facts.find(condition[0]);
    // The three are the fact's name, the verb and the value. "stars 4 is 3" has one word for the
    // fact and so four in all.
    if (fact == vocabulary.facts.end() || condition.size() != fact->second.words + 3)
        throw Failure("a condition is TARGET, no TARGET, or FACT ... is|is-not|contains VALUE");
    const std::string actual = fact->second.read(*this, condition.subspan(1, fact->second.words));
    const std::string& verb = condition[condition.size() - 2];
    const std::string& wanted = condition.back();
    if ((verb == "is" && actual == wanted) || (verb == "is-not" && actual != wanted) ||
        (verb == "contains" && actual.find(wanted) != std::string::npos))
        return std::nullopt;
    return condition[0] + " is \"" + actual + "\"";
}

std::filesystem::path Driver::screenshot(const std::string& name) {
    OffscreenView& view = host.getOffscreenView();
    const Size frame = view.getFrameSize();
    // The width follows the frame's proportions: a frame of 2048 by 1536 becomes 1024 by 768.
    view.setCaptureSize({static_cast<int>(ScreenshotHeight * frame.width / frame.height), ScreenshotHeight});
    std::filesystem::create_directories(shots);
    std::filesystem::path file = shots / (name + ".png");
    if (!view.saveScreenshot(file))
        throw std::runtime_error(file.string() + " cannot be written");
    return file;
}

} // namespace playtest
