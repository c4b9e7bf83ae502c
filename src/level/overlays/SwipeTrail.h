#pragma once

#include "engine/scene/Node.h"

/// The white ribbon behind a cutting finger. Setting its position moves its head.
engine::RefPtr<engine::Node> createSwipeTrail();
