#pragma once

#include "host/alerts/Alert.h"

#include <deque>

namespace host {

/// Shows the game's alerts above its scenes, one at a time and in order, and reports each choice back. Main thread
/// only.
class AlertPresenter {
public:
    /// Offers "showNativeAlert" to the game. It must be withdrawn, and the overlay cleared, before this goes.
    void addHostMethods();

    /// Null when none is showing.
    const Alert* getShownAlert() const { return waiting.empty() ? nullptr : &waiting.front(); }

private:
    void enqueue(Alert alert);
    void showFirst();
    void dismissFirst(int report);

    std::deque<Alert> waiting;
    int lastId = 0;
};

} // namespace host
