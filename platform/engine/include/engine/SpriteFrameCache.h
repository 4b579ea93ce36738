// Sprite frames by name, mostly read from sheet property lists.
//
// A sheet is a property-list dictionary with "frames" (name -> frame
// dictionary) and optional "metadata" ("textureFileName"). A frame
// dictionary gives either "frame" ("{{x,y},{w,h}}"), "offset" ("{x,y}"),
// "rotated" and "sourceSize" ("{w,h}"), or "textureRect", "spriteOffset",
// "textureRotated" and "spriteSourceSize", or the numbers "x", "y", "width",
// "height", "offsetX", "offsetY", "originalWidth", "originalHeight".
// Sheet values are in pixels of the texture; frames hold them in points.
// The texture is the metadata's file (beside the sheet), else the sheet's
// name with ".png".
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();
    static void resetForTests();

    // False with a log line when the sheet or its texture cannot be read, or
    // a frame is malformed (then no frame of the sheet is added). A sheet
    // already loaded is not read again.
    bool addSpriteFramesWithFile(const std::string& sheet);
    bool addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& sheet, Texture* texture);
    // Retains the frame; replaces a frame of the same name.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null with a log line when there is no such frame.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return m_frames.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    std::size_t count() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    std::unordered_map<std::string, SpriteFrame*> m_frames; // retained
    std::vector<std::string> m_loadedSheets;
};

} // namespace engine
