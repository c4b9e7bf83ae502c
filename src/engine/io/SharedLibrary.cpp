#include "engine/io/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace engine {
namespace {

void* checked(void* result) {
    if (!result)
        throw std::runtime_error(::dlerror());
    return result;
}

} // namespace

SharedLibrary::SharedLibrary(const char* fileName) : handle(checked(::dlopen(fileName, RTLD_NOW | RTLD_LOCAL))) {}

void* SharedLibrary::findSymbol(const char* name) const {
    return checked(::dlsym(handle, name));
}

} // namespace engine
