/*
 * Keeps lists of observers by name and calls them when that name is posted. An observer whose
 * owner has died is skipped, and its entry is swept out by a later removal from the same list. The
 * two centres at the end share nothing, so a post to one never reaches the other.
 */
#include "engine/core/NotificationCenter.h"

#include <algorithm>

namespace engine {

void NotificationCenter::addObserver(const RefCounted* owner, std::string_view name, Handler handler) {
    Observers& observers = observersByName[std::string(name)];
    // An owner has one handler to a name; adding again replaces it and moves it to the end.
    remove(observers, owner);
    observers.push_back(std::make_shared<Observer>(Observer{owner, std::move(handler)}));
}

void NotificationCenter::addObserver(const RefCounted* owner, std::string_view name, std::function<void()> handler) {
    addObserver(owner, name, [handler = std::move(handler)](RefCounted*) { handler(); });
}

void NotificationCenter::removeObserver(const RefCounted* owner, std::string_view name) {
    if (const auto found = observersByName.find(name); found != observersByName.end())
        remove(found->second, owner);
}

void NotificationCenter::removeAllObservers(const RefCounted* owner) {
    for (auto& [name, observers] : observersByName)
        remove(observers, owner);
}

void NotificationCenter::post(std::string_view name, const RefPtr<RefCounted>& payload) {
    const auto found = observersByName.find(name);
    if (found == observersByName.end())
        return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): an observer may drop the poster's reference.
    const RefPtr<RefCounted> heldPayload = payload;
    // Walks a copy of the list, so handlers may add or remove observers. One added meanwhile waits
    // for the next post. The copy shares the observers themselves, so one removed meanwhile has
    // lost its owner and is skipped.
    for (const auto& observer : Observers(found->second))
        if (const auto owner = observer->owner.lock())
            observer->handler(heldPayload.get());
}

std::size_t NotificationCenter::countObservers(std::string_view name) const {
    const auto found = observersByName.find(name);
    if (found == observersByName.end())
        return 0;
    // Entries of dead owners may still be in the list and are not counted.
    return std::ranges::count_if(found->second, [](const auto& observer) { return bool(observer->owner); });
}

void NotificationCenter::remove(Observers& observers, const RefCounted* owner) {
    // Destroying a handler can destroy what it captured, and that may come back here: let the list settle first.
    Observers removed;
    std::erase_if(observers, [&](const auto& observer) {
        if (observer->owner && observer->owner.get() != owner)
            return false;
        // Tells a post that is still walking its copy not to call this one.
        observer->owner.reset();
        removed.push_back(observer);
        return true;
    });
}

NotificationCenter& notifications() {
    static auto& center = *new NotificationCenter;
    return center;
}

NotificationCenter& customEvents() {
    static auto& center = *new NotificationCenter;
    return center;
}

} // namespace engine
