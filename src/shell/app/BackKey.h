#pragma once

#include "engine/input/Key.h"

/// Does what a released key means on the running screen, and answers whether it was the back key: on Home it shows
/// the device's home screen, in a level it opens or closes the pause menu, and elsewhere it leaves the screen.
bool handleReleasedKey(engine::Key key);
