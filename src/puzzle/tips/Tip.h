#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/WeakPtr.h"
#include "engine/io/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Action;
class Node;
} // namespace engine

class GameBoard;
class Mask;
class PowerUpPanel;
class VoiceOver;

/// One step of a tutorial. Steps form a chain, of which one at a time is started; docs/tutorials.md tells the kinds.
///
/// A started tip keeps itself and the rest of its chain alive until it finishes or the level ends. It may end inside
/// its own action or observer: nothing of it runs afterwards.
class Tip : public engine::RefCounted {
public:
    ~Tip() override;

    virtual bool init() { return true; }
    /// `step` has been checked by the builder: it has the keys of its kind.
    void setupWithData(engine::Json step, GameBoard* board);

    const engine::Json& getData() const { return data; }
    void setData(engine::Json step) { data = std::move(step); }
    GameBoard* getGameBoard() const { return gameBoard.get(); }
    void setGameBoard(GameBoard* board);
    /// The seconds before the tip acts, and before each showing of a hand.
    float getRepeatAfter() const { return repeatAfter; }
    void setRepeatAfter(float seconds) { repeatAfter = seconds; }
    Tip* getNextTip() const { return nextTip.get(); }
    void setNextTip(Tip* next) { nextTip = next; }

    /// Overrides call the base first.
    virtual void start();
    /// Starts the next tip; after the last one, posts that the tutorial is over.
    void stopAndExecuteNext();
    /// Ends this tip and all that follow it.
    void stopAndDestroyAll();

protected:
    /// Takes back what the tip lent to the scene. Runs once, however the tip ends. Overrides call the base first.
    virtual void cleanup();

    /// Empty for an absent key.
    std::string getText(const char* key) const;
    std::string getStartNotification() const;
    std::string getStopNotification() const;

    /// Calls the handler with the payload of the first start notification, or at once if the step names none.
    void awaitStart(std::function<void(engine::RefCounted* payload)> handler);
    /// A new level gets its controls and its launch button after its first tip has started, so that tips which need
    /// the scene look at it a frame later.
    void onNextFrame(std::function<void()> work);

    /// A tip has one action at a time, which ends with it: these stop the one before.
    void runOnScene(const engine::RefPtr<engine::Action>& newAction);
    void runOn(engine::Node& node, const engine::RefPtr<engine::Action>& newAction);
    engine::Action* getAction() const { return action.get(); }
    void setAction(engine::Action* newAction);
    /// Stops the action wherever it runs, and forgets it.
    static void stop(engine::RefPtr<engine::Action>& running);

    /// Both silence whatever is being said.
    static void say(const std::vector<std::string>& lines);
    /// Holds the lines back until playPreparedVoice(), and answers how many seconds they last.
    float prepareVoice(const std::vector<std::string>& lines);
    void playPreparedVoice();

    /// A hidden mask, in place of any that the node had. It goes when the tip ends.
    void addMask(engine::Node* node, int z);
    /// These three tolerate a null node and a missing mask.
    static Mask* getMask(const engine::Node* node);
    static void showMask(const engine::Node* node);
    /// Hides it.
    static void removeMask(const engine::Node* node);

    /// A child of the running scene, or null.
    static engine::Node* findInScene(int tag);
    static engine::Node* findLevelLayer();
    static PowerUpPanel* findPowerUpPanel();
    static void enableTouchesOnObject(bool enable, int tag);
    static void setVisibilityOfPowerUpPanel(bool visible);

    engine::Size windowSize;

private:
    void executeNext();
    void leaveLevel();

    engine::Json data;
    engine::RefPtr<GameBoard> gameBoard;
    float repeatAfter = 0;
    engine::RefPtr<engine::Action> action;
    engine::RefPtr<VoiceOver> preparedVoice;
    engine::WeakPtr<engine::Node> mask;
    engine::RefPtr<Tip> nextTip;
    /// Set exactly while the tip is started.
    engine::RefPtr<Tip> self;
};
