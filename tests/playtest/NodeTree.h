#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace playtest {

/// Visits the running scene and the overlay, parents first, leaving out whatever is invisible.
void forEachShownNode(const std::function<void(engine::Node&)>& visit);

/// Without namespaces.
std::string classNameOf(const engine::Node& node);

/// What a label or an edit box shows; empty for other nodes.
std::string textOf(const engine::Node& node);

/// Where the node is in the window. One without a size of its own is where its children are.
engine::Rect boxOf(const engine::Node& node);

engine::Rect windowBox();

/// The shown nodes, one to a line.
std::string describeTree();

} // namespace playtest
