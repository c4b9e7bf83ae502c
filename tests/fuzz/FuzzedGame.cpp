/*
 * Runs a single game for all the inputs of a fuzzing process. A target asks for the game through
 * fresh(), which clears away what the last input left, then swaps in assets and drives the game by
 * taps, drags and simulated time. Frames are drawn throughout, but on most inputs the costly
 * painting in draw() is skipped.
 */
#include "fuzz/FuzzedGame.h"

#include "data/FacadeFactory.h"
#include "data/SQLDataStore.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Random.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/window/OffscreenView.h"
#include "level/LevelEvents.h"
#include "level/LevelProgressController.h"
#include "puzzle/connectors/Connector.h"
#include "services/configuration/LocalStorage.h"
#include "shell/NodeTags.h"
#include "shell/settings/Session.h"
#include "support/Nodes.h"

using namespace engine;
using namespace support;

namespace fuzz {
namespace {

constexpr PixelSize PaintedSize{64, 48};
/// Decoding pictures takes longer than all the rest. The first input is painted, so a finding can be replayed alone.
constexpr int InputsPerPainting = 50;

void tapIfShown(const Node* node) {
    if (node)
        tap(centreOf(*node));
}

} // namespace

FuzzedGame::FuzzedGame() {
    host.getOffscreenView().setCaptureSize(PaintedSize);
    // Searched before the real assets, so a file written here hides the asset of the same path.
    FileUtils::instance().addSearchPath(replacedAssets.path(), FileUtils::Priority::First);
}

std::string FuzzedGame::levelName(std::size_t number) {
    return (number < 10 ? "level-0" : "level-") + std::to_string(number);
}

FuzzedGame& FuzzedGame::fresh() {
    // Never destroyed: at exit, the singletons that it would shut down may be gone already.
    static auto& game = *new FuzzedGame;
    // The count rises after the reset, so the first input is number 1, the one that draw() paints.
    game.reset();
    ++game.inputsSeen;
    return game;
}

// The order matters: alerts go first, then the scenes, and two frames let the change of scene take
// effect before the assets are removed. The generator is seeded last, so that nothing done here
// uses up its numbers and an input replayed alone meets the same ones.
void FuzzedGame::reset() {
    // An answer may open another alert, hence the loop.
    while (host.getShownAlert())
        hitKey(Key::Back);
    controller().popToRootScene();
    controller().replaceScene(Scene::create());
    controller().resume();
    runFrames(2);

    for (const std::string& entry : files::list(replacedAssets.path()))
        files::remove(entry);
    // Has to follow the removal, or remembered paths could still lead to the files just deleted.
    FileUtils::instance().clearPathCache();
    logLines.clear();
    assetProblems.clear();
    playedSounds.clear();
    random::seed(1);
}

void FuzzedGame::replaceAsset(const std::string& path, std::string_view text) {
    replacedAssets.write(path, text);
}

// Unlike draw(), this paints on every input.
void FuzzedGame::showBriefly(const RefPtr<Node>& node) {
    show(node)->setPosition(controller().getWindowSize().centre());
    runSeconds(0.5f);
    host.getView().capture();
    node->removeFromParent();
}

void FuzzedGame::playLevel(std::size_t number) {
    const int student = Session::getSharedInstance()->getLoggedInStudentId();
    const auto records = FacadeFactory::getSharedStudentLevelFacadeInstance()->fetchAllForStudent(student);
    // Levels count from 1 and the records from 0. With too few records, at() throws and so ends
    // the process as a finding.
    const RefPtr<Scene> opened = LevelProgressController::buildLevel(records.at(number - 1).get());
    pushScene(opened);
    runSeconds(1.5f);
    // The level may have given way to another scene by itself, and then there is no board to play
    // on. Holding the opened scene in a RefPtr keeps its address from being reused, so comparing
    // addresses is reliable.
    if (&scene() != opened.get())
        return;
    poke();
    if (&scene() != opened.get())
        return;
    // Skips the solving: the board is told that the game is won before the event that acts on it
    // is posted.
    board().setGameOverReason(GameEndReason::Win);
    notifications().post(LevelNotification::PlayerReachedExit);
    runSeconds(1);
    draw();
}

void FuzzedGame::poke() {
    const auto objects = all<UserInputObject>();
    const auto connectors = all<Connector>();
    if (!objects.empty() && !connectors.empty())
        drag(onScreen(*objects.front()), onScreen(*connectors.front()), 5);
    for (const int factory : {BlockFactoryTag, WaterFactoryTag})
        tapIfShown(scene().getChildByTag(factory));
    tapIfShown(findDescendant(scene(), "launchButton"));
    runSeconds(0.5f);
    draw();
}

void FuzzedGame::forgetEverything() {
    Session::getSharedInstance()->terminateSession();
    vantorel::localStorage::LocalStorage::setItemInLocalStore(SharedConstants::Configuration::Students, "");
    SQLDataStore::bootstrapPersistantStoreIfRequired(true);
}

void FuzzedGame::launchAndLookAround() {
    launch();
    runSeconds(0.5f);
    tapIfShown(findDescendant(scene(), "change_player"));
    runSeconds(0.5f);
    draw();
}

void FuzzedGame::draw() {
    controller().drawFrameNow();
    // True for the inputs 1, 51, 101 and so on.
    if (inputsSeen % InputsPerPainting == 1)
        host.getView().capture();
}

} // namespace fuzz
