#pragma once

#include "engine/core/Boxed.h"

#include <map>
#include <string>

class DictionaryUtils {
public:
    using Map = std::map<std::string, std::string>;

    /// The texts of a dictionary that travelled as an object, which is a boxed Map. Empty for anything else.
    static Map convertDictionaryToMap(const engine::RefCounted* dictionary) {
        const Map* texts = engine::unbox<Map>(dictionary);
        return texts ? *texts : Map();
    }
};
