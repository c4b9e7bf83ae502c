#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the text is HTML that litehtml can parse without exhausting the stack or the memory: not binary, not
/// endless, and not nested absurdly deep.
bool isReasonablePage(const std::string& html);
bool isReasonableStyleSheet(std::string_view css);

} // namespace engine
