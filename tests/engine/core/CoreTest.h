#pragma once

#include "engine/core/Controller.h"
#include "engine/scene/Scene.h"
#include "support/Gestures.h"

#include <gmock/gmock.h>

/// A running scene with no view, and a diary of what happened in which order.
class CoreTest : public testing::Test {
protected:
    CoreTest() {
        engine::controller().pushScene(scene);
        support::runFrames();
    }
    ~CoreTest() override { engine::controller().shutDown(); }

    engine::Node* addNode(engine::Node* parent = nullptr, int z = 0) {
        const auto node = engine::Node::create();
        (parent ? parent : scene.get())->addChild(node, z);
        return node.get();
    }

    std::function<void()> note(const std::string& word) {
        return [this, word] { diary += diary.empty() ? word : " " + word; };
    }

    /// What was noted since the last reading.
    std::string readDiary() { return std::exchange(diary, {}); }

    engine::RefPtr<engine::Scene> scene = engine::Scene::create();

private:
    std::string diary;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at (" << arg.x << ", " << arg.y << ")";
    return arg.distance(engine::Vec2(x, y)) < 0.01f;
}
