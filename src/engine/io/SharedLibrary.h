#pragma once

namespace engine {

/// A library that is loaded when it is first needed, and stays. Linking one that is seldom used would make every
/// start wait for it, and for all that it depends on.
///
/// Throws a std::runtime_error, whose text is one line for the user, if the library or a function is missing.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* fileName);

    template <class FunctionPointer>
    FunctionPointer find(const char* name) const {
        return reinterpret_cast<FunctionPointer>(findSymbol(name));
    }

private:
    void* findSymbol(const char* name) const;

    void* handle;
};

} // namespace engine

/// In a class derived from SharedLibrary, declares the member `name` for the function `prefix_name`.
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the name being declared.
#define LIBRARY_FUNCTION(prefix, name) decltype(&::prefix##_##name) name = find<decltype(name)>(#prefix "_" #name)
