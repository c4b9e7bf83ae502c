#include "engine/io/Plist.h"

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"

using namespace engine;

/// The input is read as a sprite sheet and as a particle file, each beside the pictures that the real ones name.
void fuzz::tryInput(const std::string& input) {
    constexpr auto SheetPath = "Assets/image/vantorel/buttons/fuzzed.plist";
    constexpr auto ParticlesPath = "Assets/image/vantorel/background/fuzzed.plist";
    const auto contents = plist::parse(input);
    if (!contents)
        return;

    FuzzedGame& game = FuzzedGame::fresh();
    game.replaceAsset(SheetPath, input);
    game.replaceAsset(ParticlesPath, input);
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.addSheet(SheetPath);

    const auto all = Node::create();
    all->addChild(ParticleSystem::create(ParticlesPath));
    for (const auto& [name, entry] : (*contents)["frames"].getMembers())
        all->addChild(Sprite::createWithFrameName(name));
    game.showBriefly(all);
}
