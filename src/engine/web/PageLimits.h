#pragma once

#include <string>

namespace engine {

/// Whether the text is HTML that can be laid out between two frames without exhausting the stack: not binary, not
/// endless, and not nested absurdly deep.
bool isReasonablePage(const std::string& html);

} // namespace engine
