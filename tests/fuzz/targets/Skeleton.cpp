/*
 * Reads an input as an atlas and a skeleton and, if both parse, shows the skeleton for half a
 * second. A FormatError is a proper answer to bad input and ends the try quietly.
 */
#include "engine/io/FormatError.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/SkeletonReader.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"

using namespace engine;

/// The input is an atlas and, from its first brace on, a skeleton. All its animations play at once.
void fuzz::tryInput(const std::string& input) {
    // Without a brace, the whole input is the atlas and the skeleton's text is empty; an unclamped
    // npos would make substr() throw.
    const std::size_t brace = std::min(input.find('{'), input.size());
    Atlas atlas;
    const auto data = std::make_shared<SkeletonData>();
    try {
        atlas = Atlas::parse(input.substr(0, brace));
        *data = readSkeleton(input.substr(brace), atlas);
    } catch (const FormatError&) {
        return;
    }

    FuzzedGame& game = FuzzedGame::fresh();
    // Every page gets the same real picture, whatever the input calls it.
    const std::vector pages(atlas.pages.size(), TextureCache::instance().get("bat/bat.png"));
    const auto node = makeNode<SkeletonNode>(data, pages, 1.f);
    int track = 0;
    for (const auto& [name, animation] : data->animations) {
        node->getSkeleton().setAnimation(track, name, track % 2 == 0);
        ++track;
    }
    game.showBriefly(node);
    node->getBoundingBox();
}
