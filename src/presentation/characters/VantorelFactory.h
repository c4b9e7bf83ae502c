#pragma once

#include "presentation/characters/SkeletonCharacter.h"

class VantorelFactory {
public:
    /// This game has no characters that are made by name, so the answer is always null.
    static engine::RefPtr<SkeletonCharacter> createCharacterInstance(const std::string& /*name*/) { return nullptr; }
};
