/*
 * Hangs particle effects on scene nodes and builds short animations for the caller to run. The
 * effect helpers pass an asset base path to applyEffect, which loads the matching .plist and .png
 * and marks the new child with EffectTag. Through that tag getEffectOnNode finds it again, so a
 * node has at most one tagged effect, and a running one is handed back whatever kind was asked
 * for. The action builders touch no node themselves.
 */
#include "shell/util/VantorelUtil.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "presentation/effects/VantorelFadeTo.h"
#include "shell/NodeTags.h"

using namespace engine;

namespace {

constexpr const char* MagicalAuraEffect = "Assets/image/vantorel/background/particle_texture";
constexpr const char* DragEffect = "Assets/image/vantorel/background/drag";
constexpr const char* StarsEffect = "Assets/image/vantorel/background/particle_star";
constexpr const char* ShortStarsEffect = "Assets/image/vantorel/background/particle_star_short";
constexpr const char* SticksEffect = "Assets/image/vantorel/background/particle_sticks";
constexpr const char* WaterBurstEffect = "Assets/image/vantorel/background/drop_burst";
constexpr const char* FireEffect = "Assets/image/vantorel/background/fire_texture";
constexpr const char* BurningWoodEffect = "Assets/image/vantorel/background/moving_triangle_aura";

constexpr float BigDragParticleSize = 111;
constexpr float ShakeDegrees = 20;
constexpr float InflatedScale = 1.25f;
constexpr float HighlightBrightest = 240.f / Opaque;
constexpr float HighlightDimmest = 80.f / Opaque;

} // namespace

ParticleSystem* VantorelUtil::applyEffect(Node* node, Size size, Vec2 position, const std::string& base, int z) {
    if (!node)
        return nullptr;
    // While an effect is active, a second request changes nothing: base, size, position and z are
    // ignored and the caller gets the running one.
    if (ParticleSystem* current = getEffectOnNode(node); current && current->isActive())
        return current;
    // An effect whose last particles are still fading gives up the tag, or it would hide its successor.
    if (ParticleSystem* spent = getEffectOnNode(node))
        spent->setTag(Node::NoTag);

    const auto effect = ParticleSystem::create(base + ".plist");
    effect->setTexture(base + ".png");
    effect->setPosition(position);
    // The variance reaches to both sides of position, so half the size covers the whole area: 100
    // by 60 gives 50 and 30 either way.
    effect->config().positionVariance = size.centre();
    effect->setAutoRemoveOnFinish(true);
    node->addChild(effect, z, EffectTag);
    // The node holds the effect from here on. It removes itself when finished, so a caller should
    // not keep this pointer for long.
    return effect.get();
}

ParticleSystem* VantorelUtil::applyMagicalAuraEffect(Node* node, Size size, Vec2 position) {
    return applyEffect(node, size, position, MagicalAuraEffect);
}

ParticleSystem* VantorelUtil::applyDragEffect(Node* node, Size size, Vec2 position, bool big) {
    ParticleSystem* effect = applyEffect(node, size, position, DragEffect);
    // The size is also set on an effect that was already running, since applyEffect may return
    // one. Null comes back for a null node.
    if (effect && big)
        effect->config().startSize.value = BigDragParticleSize;
    return effect;
}

ParticleSystem* VantorelUtil::applyStarsEffect(Node* node, Size size, Vec2 position, bool shortForm) {
    return applyEffect(node, size, position, shortForm ? ShortStarsEffect : StarsEffect);
}

ParticleSystem* VantorelUtil::applySticksEffect(Node* node, Size size, Vec2 position) {
    return applyEffect(node, size, position, SticksEffect);
}

ParticleSystem* VantorelUtil::applyWaterBurstingEffect(Node* node, Size size, Vec2 position) {
    return applyEffect(node, size, position, WaterBurstEffect);
}

ParticleSystem* VantorelUtil::applyFireBurningEffect(Node* node, Size size, Vec2 position) {
    return applyEffect(node, size, position, FireEffect);
}

ParticleSystem* VantorelUtil::applyBurningWoodEffect(Node* node, Size size, Vec2 position) {
    return applyEffect(node, size, position, BurningWoodEffect, -1);
}

ParticleSystem* VantorelUtil::getEffectOnNode(const Node* node) {
    return node ? node->getChildByTag<ParticleSystem>(EffectTag) : nullptr;
}

// The turns are relative and add up to zero: from rest the angle goes 20, -20, 20, -20, 20, -20,
// 0. Two halves of 1/24 and five swings of 1/12 take half of the seconds given, which
// buildInflateDeflateSequence relies on.
RefPtr<Action> VantorelUtil::buildShakeSequence(float seconds) {
    const auto half = [=] { return act::rotateBy(seconds / 24, ShakeDegrees); };
    const auto swing = [=](float direction) { return act::rotateBy(seconds / 12, direction * 2 * ShakeDegrees); };
    return act::sequence({half(), swing(-1), swing(1), swing(-1), swing(1), swing(-1), half()});
}

// Growing takes a quarter, shaking a half and shrinking a quarter, so the whole lasts exactly the
// seconds given. Scaling by 1.25 and then by 0.8 brings back the starting scale.
RefPtr<Action> VantorelUtil::buildInflateDeflateSequence(float seconds) {
    return act::sequence({act::scaleBy(seconds / 4, InflatedScale), buildShakeSequence(seconds),
                          act::scaleBy(seconds / 4, 1 / InflatedScale)});
}

RefPtr<Action> VantorelUtil::buildHighlightAnimation(float brightenSeconds, float dimSeconds) {
    return act::sequence({VantorelFadeTo::create(brightenSeconds, HighlightBrightest),
                          VantorelFadeTo::create(dimSeconds, HighlightDimmest)});
}
