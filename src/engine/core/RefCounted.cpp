#include "engine/core/RefCounted.h"

namespace engine {

void RefCounted::release() const {
    if (references.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Weak pointers must be empty before any destructor runs, or one could revive a half-destroyed object.
    lifeSign.reset();
    // A destructor may call code that holds the object for the length of the call.
    references = 1;
    delete this;
}

std::weak_ptr<const RefCounted> RefCounted::watch() const {
    if (!lifeSign)
        lifeSign = {this, [](const RefCounted*) {}};
    return lifeSign;
}

} // namespace engine
