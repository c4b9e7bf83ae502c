#pragma once

#include "engine/scene/SpriteFrame.h"

#include <string>
#include <unordered_map>

namespace engine {

/// The frames of the loaded sprite sheets, by name.
///
/// A sheet is a property list with a dictionary `frames` of name -> {frame: "{{x,y},{w,h}}"} and the name of its
/// picture, which lies beside it, in `metadata.textureFileName`.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// A name that is known already keeps its frame. A damaged sheet or frame is reported and skipped.
    void addSheet(const std::string& plistPath);
    /// Null if no sheet has that frame.
    SpriteFrame* find(const std::string& name) const;
    /// Never null: an unknown name is reported and yields an empty frame.
    RefPtr<SpriteFrame> get(const std::string& name) const;

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames;
};

} // namespace engine
