#pragma once

#include "engine/scene/Node.h"

#include <string>

/// Builds a tree of nodes from a layout file: a JSON object with any of "name", "tag", "x", "y" and "children".
///
/// With "kind": "panel" it is an invisible widget. With "kind": "button" it shows the file "picture" as a square of
/// "size" points, and a "title" if it has one.
namespace LayoutReader {

/// Null, and reported as an asset problem, when the file is missing or is no JSON.
engine::RefPtr<engine::Node> load(const std::string& path);

} // namespace LayoutReader
