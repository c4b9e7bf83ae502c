#pragma once

#include <filesystem>

namespace support {

/// The root of the checkout.
std::filesystem::path sourceDirectory();

/// The assets as the build made them.
std::filesystem::path assetsDirectory();

} // namespace support
