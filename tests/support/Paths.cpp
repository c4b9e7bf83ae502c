/*
 * Hands out two folders that are fixed by macros at compile time.
 */
#include "support/Paths.h"

namespace support {

std::filesystem::path sourceDirectory() {
    return PIVOT_SOURCE_DIR;
}

std::filesystem::path assetsDirectory() {
    return PIVOT_ASSETS_DIR;
}

} // namespace support
