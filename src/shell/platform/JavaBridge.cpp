/*
 * Sends every host call through one helper, which looks the method up by class path, name and
 * signature and runs it with the arguments. The public wrappers differ in the signature they ask
 * for and the type they read from the returned value, so those two have to agree. The void
 * wrappers drop the value.
 */
#include "shell/platform/JavaBridge.h"

#include "engine/core/HostMethods.h"
#include "shell/platform/CLSLOG.h"

using namespace engine;

namespace {

HostValue invoke(const std::string& name, const std::string& classPath, const char* signature,
                 const HostArguments& arguments = {}) {
    // The signature is part of the key, so a method of the right name but another signature counts
    // as missing.
    if (const HostMethod method = hostMethods().find(classPath, name, signature))
        return method(arguments);
    CLSLOG("#######################Coudl not find the method %s!#####################", name.c_str());
    // The wrappers turn this empty value into their type's default, so a caller can't tell a
    // missing method from a real zero.
    return {};
}

} // namespace

void JavaBridge::invokeVoidMethod(const std::string& name, const std::string& classPath) {
    invoke(name, classPath, HostSignature::Void);
}

void JavaBridge::invokeVoidMethodWithStringArgument(const std::string& name, const std::string& classPath,
                                                    const std::string& text) {
    invoke(name, classPath, HostSignature::VoidWithString, {text});
}

std::int64_t JavaBridge::invokeLongMethod(const std::string& name, const std::string& classPath) {
    return hostValueAs<std::int64_t>(invoke(name, classPath, HostSignature::Long));
}

double JavaBridge::invokeDoubleMethod(const std::string& name, const std::string& classPath) {
    return hostValueAs<double>(invoke(name, classPath, HostSignature::Double));
}

bool JavaBridge::invokeBoolMethod(const std::string& name, const std::string& classPath) {
    return hostValueAs<bool>(invoke(name, classPath, HostSignature::Bool));
}

std::string JavaBridge::invokeStringMethod(const std::string& name, const std::string& classPath) {
    return hostValueAs<std::string>(invoke(name, classPath, HostSignature::String));
}
