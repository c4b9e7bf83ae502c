#pragma once

namespace host {

/// Tells the engine which face stands behind each of the game's font names, as the asset "fonts/fonts.json" has it.
void loadFontTable();

} // namespace host
