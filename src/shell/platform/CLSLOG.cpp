#include "shell/platform/CLSLOG.h"

#include "engine/core/HostMethods.h"
#include "shell/platform/HostClasses.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr std::size_t MaxMessageLength = 16380;

} // namespace

void CLSLOG(const char* format, ...) {
    std::array<char, MaxMessageLength + 1> message;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(message.data(), message.size(), format, arguments);
    va_end(arguments);
    if (length < 0)
        return;

    try {
        if (const auto log = engine::hostMethods().find(HostClass::Logger, "LOG", HostSignature::VoidWithString))
            log({std::string(message.data()) + "\n"});
    } catch (const std::exception&) {
        // A failing logger has nowhere to report to, and must not take its caller down.
    }
}
