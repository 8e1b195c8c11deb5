#pragma once

#include <string>
#include <unordered_map>

#include "engine/graphics/SpriteFrame.h"

namespace engine {

class Value;

/// The frames of the loaded sheets, by picture name.
class SpriteFrameCache {
public:
    /// Loads a sheet's frame list and the picture that it names. A missing or malformed sheet is reported, adds
    /// nothing and gives false.
    bool addSpriteFramesWithFile(const std::string& plist);

    /// The same with a picture that was loaded beforehand.
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);

    /// Null when no loaded sheet has it.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

private:
    bool addFrames(const std::string& plist, const Value& frames, Texture* texture);

    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
};

SpriteFrameCache& spriteFrameCache();

}  // namespace engine
