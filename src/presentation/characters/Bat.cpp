#include "presentation/characters/Bat.h"

#include "shell/localisation/FontUtil.h"
#include "shell/util/NodeHelpers.h"
#include "shell/util/VantorelUtil.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int LabelZOrder = 10;
/// The rig has a way of flying for each number up to this one, so that neighbours do not flap in step.
constexpr int LastFlightStyle = 11;

} // namespace

RefPtr<Node> Bat::createFlying(int number, float unit) {
    const auto bat = create(std::to_string(number), unit);
    bat->initCharacter();
    const std::string style = std::to_string(std::clamp(number, 0, LastFlightStyle));
    bat->startAnimationOnTrackWithLoop("up_down_" + style, 0, true);
    bat->startAnimationOnTrackWithLoop("fast_flapping_" + style, 1, true);
    bat->onReleaseReferences();
    return bat->getRootNode();
}

bool Bat::initCharacter() {
    name = "bat";
    onAfterInitShouldAddLightingEffects(true);
    const auto size = static_cast<float>(VantorelUtil::unitToFontSize(unit));
    getRootNode()->addChild(createOutlinedLabel(text, FontUtil::englishButtonFont(), size), LabelZOrder);
    return true;
}
