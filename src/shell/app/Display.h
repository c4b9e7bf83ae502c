#pragma once

/// Fits the game to the engine's view: the design size, the content scale factor and the resolution folders.
void setUpDisplay();

/// Loads the sheets whose frames all screens use by name.
void loadSharedSpriteSheets();
