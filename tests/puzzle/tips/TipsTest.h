#pragma once

#include "engine/core/NotificationCenter.h"
#include "level/LevelEvents.h"
#include "level/overlays/Mask.h"
#include "puzzle/tips/TipsBuilder.h"
#include "shell/NodeTags.h"
#include "support/Fingertip.h"
#include "support/LevelTest.h"

/// Starts chains that are given as text, in a level that has no tutorial of its own.
class TipsTest : public support::LevelTest {
protected:
    explicit TipsTest(const host::Options& options = {}) : LevelTest(options) {
        engine::notifications().addObserver(&watcher, LevelNotification::FinishedExecutingTips, [this] { ++finished; });
    }

    /// A gap of 5, before which the view has scrolled.
    static support::LevelMap bridge() { return support::LevelMap(64).ground(0, 20).gap(20, 5).ground(25, 64); }

    /// `steps` is what stands between the brackets of a tips file.
    static engine::RefPtr<Tip> build(const std::string& steps) {
        return TipsBuilder::buildChain(&board(), engine::Json::parse(R"({"AfterStart": [)" + steps + "]}").value());
    }
    static engine::WeakPtr<Tip> start(const std::string& steps) {
        const auto first = build(steps);
        first->start();
        return first;
    }

    static void post(const char* name) { engine::notifications().post(name); }

    long timesSaid(const std::string& line) const {
        return std::ranges::count_if(playedSounds, [&](const std::string& path) {
            return path.find("voiceOver/" + line + ".") != std::string::npos;
        });
    }

    /// How often a chain has come to its end.
    int finished = 0;

private:
    engine::RefCounted watcher;
};
