/*
 * Splits the comma-separated line names in the tip's data, prepares them as one voice and, after
 * the delay, plays it; the tip ends once the prepared length has passed.
 */
#include "puzzle/tips/steps/PlayVoiceTip.h"

#include "engine/actions/Actions.h"
#include "engine/io/TextParsing.h"
#include "puzzle/tips/TipsFormat.h"

using namespace engine;

std::string PlayVoiceTip::getVoice() const {
    return getText(TipKey::Voice);
}

std::vector<std::string> PlayVoiceTip::getLines() const {
    const std::string voice = getVoice();
    auto names = split(voice, ',');
    // A trailing comma leaves an empty last name: "A,B," yields just A and B.
    if (names.back().empty())
        names.pop_back();
    return {names.begin(), names.end()};
}

void PlayVoiceTip::start() {
    Tip::start();
    awaitStart([this](RefCounted*) { startVoice(); });
}

void PlayVoiceTip::startVoice() {
    const float seconds = prepareVoice(getLines());
    runOnScene(act::sequence({
        act::after(getRepeatAfter(), [this] { playPreparedVoice(); }),
        act::after(seconds, [this] { stopAndExecuteNext(); }),
    }));
}
