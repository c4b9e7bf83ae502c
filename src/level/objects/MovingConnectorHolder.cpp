/*
 * Keeps a connector alive together with a force constant that create() draws at random, so that
 * holders can differ in pace.
 */
#include "level/objects/MovingConnectorHolder.h"

#include "puzzle/connectors/Connector.h"
#include "shell/platform/CLSLOG.h"
#include "shell/util/VantorelRandom.h"

using namespace engine;

namespace {

constexpr int SlowestPercent = 70;
constexpr int FastestPercent = 200;

} // namespace

RefPtr<MovingConnectorHolder> MovingConnectorHolder::create(Connector* connector) {
    auto holder = makeRef<MovingConnectorHolder>();
    holder->setConnector(connector);
    const int percent = VantorelRandom::getSharedInstance()->randomBetweenAnd(SlowestPercent, FastestPercent);
    // The draw is in whole percents: 135 becomes 1.35 and replaces the default of 1.5.
    holder->setForceConstant(static_cast<float>(percent) / 100);
    return holder;
}

MovingConnectorHolder::~MovingConnectorHolder() {
    CLSLOG("Calling destructor for MovingConnectorHolder");
}

void MovingConnectorHolder::setConnector(Connector* held) {
    connector = held;
}
