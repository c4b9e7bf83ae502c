#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace support;

namespace {

class MotionTest : public EngineTest {
protected:
    MotionTest() { writePicture("effects/dot.png", {8, 8}); }

    RefPtr<ParticleSystem> addEmitter(const std::map<std::string, float>& settings) {
        std::string keys = "<key>textureFileName</key><string>dot.png</string>";
        for (const auto& [key, value] : settings) {
            keys += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        }
        assets.write("effects/effect.plist", "<plist><dict>" + keys + "</dict></plist>");
        auto system = ParticleSystem::create("effects/effect.plist");
        system->setPosition({300, 300});
        system->setAutoRemoveOnFinish(true);
        scene->addChild(system);
        return system;
    }

    const DrawList& drawn() {
        view.present(scene.get(), *Node::create());
        return view.getDrawList();
    }
};

TEST_F(MotionTest, AParticleFliesByItsSpeedAndGravityAndStaysBehindWhenTheEmitterMoves) {
    const auto system = addEmitter({{"maxParticles", 1},
                                    {"emissionRate", 1000},
                                    {"particleLifespan", 2},
                                    {"speed", 100},
                                    {"angle", 90},
                                    {"gravityx", 40},
                                    {"startParticleSize", 10},
                                    {"finishParticleSize", 30},
                                    {"finishColorAlpha", 0},
                                    {"blendFuncDestination", 1}});
    runFrames(1);
    system->setPosition({700, 700});
    runFrames(59);

    ASSERT_EQ(drawn().commands.size(), 1u);
    const DrawCommand particle = drawn().commands[0];
    EXPECT_LT(particle.quad.bottomLeft.distance({310, 390}), 1);
    EXPECT_LT(particle.quad.topRight.distance({330, 410}), 1);
    EXPECT_NEAR(particle.color.a, 128, 2);
    EXPECT_EQ(particle.blend, BlendMode::Additive);
}

TEST_F(MotionTest, AnEmitterStopsAfterItsDurationAndLeavesWithItsLastParticle) {
    const auto system = addEmitter({{"maxParticles", 60}, {"particleLifespan", 2}, {"duration", 1}});
    runSeconds(1.1f);
    EXPECT_FALSE(system->isActive());
    EXPECT_NEAR(system->getParticleCount(), 30, 1);
    runSeconds(1.7f);
    EXPECT_NE(system->getParent(), nullptr);
    runSeconds(0.3f);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(MotionTest, AUselessEmitterIsReportedAndAnAbsurdOneIsBounded) {
    const auto useless = addEmitter({{"maxParticles", -3}});
    EXPECT_THAT(assets.takeProblems(), testing::ElementsAre(testing::HasSubstr("effect.plist")));
    const auto absurd =
        addEmitter({{"maxParticles", 1e30f}, {"particleLifespan", 1}, {"speed", 1e30f}, {"startParticleSize", 1e30f}});
    runFrames(3);
    drawn();
    EXPECT_EQ(useless->getParent(), nullptr);
    EXPECT_LE(absurd->getParticleCount(), 5000);
}

TEST_F(MotionTest, ParallaxLayersMoveByTheirShareOfAllThatIsAboveThem) {
    const auto level = Node::create();
    const auto parallax = makeNode<ParallaxNode>();
    const auto sky = Node::create();
    const auto hills = Node::create();
    scene->addChild(level);
    level->addChild(parallax);
    parallax->addLayer(sky, 0, {0, 0}, {500, 400});
    parallax->addLayer(hills, 1, {0.5f, 0.5f}, {100, 0});

    level->setPosition({-200, 0});
    parallax->setPosition({-40, 0});
    drawn();
    EXPECT_EQ(sky->convertToWorldSpace({}), Vec2(500, 400));
    EXPECT_EQ(hills->convertToWorldSpace({}), Vec2(-20, 0));
}

TEST_F(MotionTest, AStreakRunsFromItsFirstPointToItsHeadAndFadesAway) {
    const auto streak = MotionStreak::create(0.5f, 1, 10, Color::White, "effects/dot.png");
    scene->addChild(streak);
    runFrames(2);
    streak->setPosition({100, 200});
    streak->setPosition({300, 200});
    runFrames();

    ASSERT_FALSE(drawn().vertices.empty());
    EXPECT_EQ(drawn().vertices.front().position, Vec2(100, 205));
    EXPECT_EQ(drawn().vertices.back().position, Vec2(300, 195));
    runSeconds(0.6f);
    EXPECT_TRUE(drawn().commands.empty());
}

} // namespace
