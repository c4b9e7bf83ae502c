#pragma once

#include "engine/core/RefPtr.h"

namespace engine {

/// Points at a RefCounted object without keeping it alive, and is null once it is gone. Main thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* object) : object(object) {
        if (object)
            lifeSign = static_cast<const RefCounted*>(object)->watch();
    }

    template <class U>
    requires std::convertible_to<U*, T*> WeakPtr(const RefPtr<U>& other) : WeakPtr(static_cast<T*>(other.get())) {}

    T* get() const { return lifeSign.expired() ? nullptr : object; }
    RefPtr<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = nullptr; }

private:
    T* object = nullptr;
    std::weak_ptr<const RefCounted> lifeSign;
};

} // namespace engine
