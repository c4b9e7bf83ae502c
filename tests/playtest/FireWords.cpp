/*
 * Adds a command that pumps water and launches it, and facts for the fires still burning, the
 * water on the nozzle and the water in the tank. The facts read the level through runningLevel, so
 * they fail when none is being played.
 */
#include "level/draggable/UserInputObject.h"
#include "level/kinds/BaseLevel.h"
#include "level/overlays/WaterIndicator.h"
#include "level/physics/PhysicsUtil.h"
#include "playtest/Driver.h"
#include "playtest/LevelWords.h"
#include "puzzle/connectors/FireConnector.h"
#include "shell/NodeTags.h"
#include "support/Gestures.h"

using namespace engine;
using std::to_string;

namespace playtest {

namespace {

/// Longer than the longest flight to a fire.
constexpr float FlightSeconds = 1.5f;

void throwWater(Driver& driver, Words pumps) {
    // "throw 3 5" taps pump3, pump5 and then the launch button; without amounts it only launches.
    for (const std::string& amount : pumps)
        support::tap(driver.target("name:pump" + amount).getPoint());
    support::tap(driver.target("name:launchButton").getPoint());
    // Lets the water arrive, so that the next line sees what it did.
    support::runSeconds(FlightSeconds);
}

std::string burningFires(Driver&, Words) {
    std::vector<std::string> values;
    for (const auto& fire : runningLevel().getChildrenOfType<FireConnector>())
        if (!fire->isConnected())
            values.push_back(to_string(fire->getFireIntensity()));
    return joinOrNone(values);
}

std::string waterOnNozzle(Driver&, Words) {
    if (const auto* nozzle = runningLevel().getChildByTag<LevelObject>(FactoryNozzleTag))
        for (const LevelObject* joined : PhysicsUtil::findJoinedObjects(nozzle->getPhysicsBody()))
            if (const auto* water = dynamic_cast<const UserInputObject*>(joined))
                return to_string(water->getValue());
    return "none";
}

std::string waterInTank(Driver&, Words) {
    // The indicator is a sibling of the level, hence the step up to the parent.
    const auto* indicator = runningLevel().getParent()->getChildByTag<WaterIndicator>(WaterIndicatorTag);
    return indicator ? to_string(indicator->getWaterLeft()) : "none";
}

} // namespace

void addFireWords(Vocabulary& vocabulary) {
    constexpr std::size_t MostPumps = 30;
    vocabulary.commands["throw"] = {0, MostPumps, throwWater};
    vocabulary.facts["fires"] = {0, burningFires};
    vocabulary.facts["nozzle"] = {0, waterOnNozzle};
    vocabulary.facts["tank"] = {0, waterInTank};
}

} // namespace playtest
