#pragma once

#include "engine/core/RefPtr.h"

namespace engine {

/// A plain value that has to travel as an object: a notification's payload, a node's user object.
template <class T>
class Boxed final : public RefCounted {
public:
    explicit Boxed(T value) : value(std::move(value)) {}

    T value;
};

template <class T>
RefPtr<Boxed<T>> box(T value) {
    return makeRef<Boxed<T>>(std::move(value));
}

/// The value inside `object`, or null when there is no object or it is not a boxed T.
template <class T>
const T* unbox(const RefCounted* object) {
    const auto* boxed = dynamic_cast<const Boxed<T>*>(object);
    return boxed ? &boxed->value : nullptr;
}

} // namespace engine
