#pragma once

#include <map>
#include <string>

namespace vantorel::analytics {

using EventProperties = std::map<std::string, std::string>;

} // namespace vantorel::analytics
