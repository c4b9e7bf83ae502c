/*
 * Lists the keys that input code tells apart.
 */
#pragma once

namespace engine {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, Other };

} // namespace engine
