#pragma once

#include "shell/platform/HostClasses.h"

#include <cstdint>
#include <string>

/// Calls the host's static methods. A missing method is logged and yields false, zero or the empty text.
class JavaBridge {
public:
    static void invokeVoidMethod(const std::string& name, const std::string& classPath);
    static void invokeVoidMethodWithStringArgument(const std::string& name, const std::string& classPath,
                                                   const std::string& text);
    static std::int64_t invokeLongMethod(const std::string& name, const std::string& classPath);
    static double invokeDoubleMethod(const std::string& name, const std::string& classPath);
    static bool invokeBoolMethod(const std::string& name, const std::string& classPath);
    static std::string invokeStringMethod(const std::string& name, const std::string& classPath);
};
