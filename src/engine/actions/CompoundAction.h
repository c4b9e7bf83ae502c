#pragma once

#include "engine/actions/Action.h"

#include <vector>

namespace engine {

/// An action made of others, which stop with it.
class CompoundAction : public Action {
public:
    using Parts = std::vector<RefPtr<Action>>;

    explicit CompoundAction(Parts actions);

    void stop() override;
    void abandon() override;

protected:
    Parts cloneParts() const;

    /// Starts the part if it is not running, steps it, and stops it when it is done. `seconds` becomes what is left
    /// over. False while the part goes on, and when its callback stopped this whole action.
    bool finishPart(Action& part, float& seconds);

    Parts parts;

private:
    unsigned stops = 0;
};

} // namespace engine
