#pragma once

#include "engine/core/HostMethods.h"
#include "shell/platform/HostClasses.h"

// Short ways to put the common kinds of method into the engine's table.
namespace host {

/// Empty when the argument is missing or null.
std::string textArgument(const engine::HostArguments& arguments, std::size_t index);

/// A method without arguments.
void addGetter(const char* classPath, const char* name, const char* signature,
               std::function<engine::HostValue()> getter);

/// A method that takes one text and answers nothing.
void addTextSink(const char* classPath, const char* name, std::function<void(const std::string&)> sink);

} // namespace host
