/*
 * Wraps plain callables as entries of the engine's host method table. Getters ignore any
 * arguments, while text sinks get the first one as a string.
 */
#include "host/MethodTable.h"

using namespace engine;

namespace host {

std::string textArgument(const HostArguments& arguments, std::size_t index) {
    return index < arguments.size() ? hostValueAs<std::string>(arguments[index]) : "";
}

void addGetter(const char* classPath, const char* name, const char* signature, std::function<HostValue()> getter) {
    hostMethods().add(classPath, name, signature,
                      [getter = std::move(getter)](const HostArguments&) { return getter(); });
}

void addTextSink(const char* classPath, const char* name, std::function<void(const std::string&)> sink) {
    hostMethods().add(classPath, name, HostSignature::VoidWithString,
                      [sink = std::move(sink)](const HostArguments& arguments) {
                          // A call without arguments still reaches the sink, with an empty string.
                          sink(textArgument(arguments, 0));
                          // The signature is void, yet the table's functions return a value, so
                          // this one is empty.
                          return HostValue();
                      });
}

} // namespace host
