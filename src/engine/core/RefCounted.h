#pragma once

#include <atomic>
#include <memory>

namespace engine {

template <class T>
class RefPtr;
template <class T>
class WeakPtr;

/// Base of everything that a RefPtr can hold, and of every owner of an observer or listener.
///
/// An object is born with one reference, which makeRef() adopts. One that is static or on the stack keeps that
/// reference for good, so a RefPtr to it is harmless.
class RefCounted {
public:
    RefCounted() = default;
    virtual ~RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    /// 1 means that the caller's reference is the only one; caches purge by it.
    int getReferenceCount() const { return references; }

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() const { references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    std::weak_ptr<const RefCounted> watch() const;

    mutable std::atomic<int> references = 1;
    mutable std::shared_ptr<const RefCounted> lifeSign;
};

} // namespace engine
