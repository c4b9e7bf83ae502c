/*
 * Keeps a counted object alive by holding one reference per non-null pointer. Copying adds a
 * reference and destruction gives it back, while moves and assignments only swap the fields.
 * makeRef() is the one path that takes over the reference an object is born with.
 */
#pragma once

#include "engine/core/RefCounted.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Shares the ownership of a RefCounted object. T may be incomplete wherever the pointer is only copied or destroyed.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object(object), counted(object) { retain(); }
    RefPtr(const RefPtr& other) : object(other.object), counted(other.counted) { retain(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }

    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(static_cast<T*>(other.get())) {}

    ~RefPtr() {
        if (counted)
            counted->release();
    }

    // The argument is a copy or a moved value, so the old object is released only after this
    // pointer holds the new one, and self-assignment is harmless.
    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }
    void reset() { *this = nullptr; }

    bool operator==(const T* other) const { return object == other; }
    template <class U>
    bool operator==(const RefPtr<U>& other) const {
        return object == other.get();
    }

private:
    template <class U, class... Arguments>
    friend RefPtr<U> makeRef(Arguments&&...);

    void retain() const {
        if (counted)
            counted->retain();
    }

    void swap(RefPtr& other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
    }

    T* object = nullptr;
    // The same object as its base, converted once at construction, so that copying and destroying
    // need no complete T.
    const RefCounted* counted = nullptr;
};

/// Makes a counted object. Nodes are made with makeNode().
template <class T, class... Arguments>
RefPtr<T> makeRef(Arguments&&... arguments) {
    RefPtr<T> made;
    // Sets the fields directly: the constructor from `T*` would add a second reference, and the
    // object would never be freed.
    made.object = new T(std::forward<Arguments>(arguments)...);
    made.counted = made.object;
    return made;
}

} // namespace engine
