#pragma once

#include "engine/core/WeakPtr.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Delivers named messages inside the post, in the order in which the observers were added. Main thread only.
///
/// An observer removed during a post is skipped, and one added during it is not called. An observer goes with its
/// owner, who is kept alive for the call, so a handler may capture the owner's plain `this`.
class NotificationCenter {
public:
    using Handler = std::function<void(RefCounted* payload)>;

    /// An owner has one observer for a name: a second replaces the first.
    void addObserver(const RefCounted* owner, std::string_view name, Handler handler);
    void addObserver(const RefCounted* owner, std::string_view name, std::function<void()> handler);
    void removeObserver(const RefCounted* owner, std::string_view name);
    void removeAllObservers(const RefCounted* owner);

    void post(std::string_view name, const RefPtr<RefCounted>& payload = nullptr);

    /// How many living owners observe the name.
    std::size_t countObservers(std::string_view name) const;

private:
    struct Observer {
        WeakPtr<const RefCounted> owner;
        Handler handler;
    };
    using Observers = std::vector<std::shared_ptr<Observer>>;

    static void remove(Observers& observers, const RefCounted* owner);

    std::map<std::string, Observers, std::less<>> observersByName;
};

/// The notification centre of the process.
NotificationCenter& notifications();

/// Custom events: delivered by the same rules, with names of their own.
NotificationCenter& customEvents();

} // namespace engine
