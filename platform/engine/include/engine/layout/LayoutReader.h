// Reads a layout file (see platform/engine/LAYOUT.md) into a node tree.
//
// One read: every node is created through the library's loader of its
// class (an unknown class fails the read), its properties are handed to the
// loader's handlers in file order, "$" custom properties included; named
// members and handlers are resolved on the owner or the document root
// (LayoutOwner.h); nested layout files become child subtrees with managers
// of their own; the timelines go to a new animation manager whose root is
// the document root, and its auto-play timeline starts before the read
// returns (unless setDeferAutoPlay says to leave it to the owner).
//
// Failure promise: a malformed or inconsistent file (bad XML, unknown class
// or property kind, bad value, keyframe of an unknown node…) returns null;
// getLastError() tells why with the file name, and the message is logged.
// Nodes created by a failed read are left to the autorelease pool. Members
// are assigned, and nested files' managers handed to the owner, only once
// the whole read (nested files included) has succeeded, in file order
// (a node after its subtree). An exception a loader throws passes out of
// the read, which then binds nothing, and leaves the reader ready for the
// next read.
#pragma once

#include "engine/Object.h"
#include "engine/Size.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

class Node;
class NodeLoader;
class NodeLoaderLibrary;
class NQCCBAnimationManager;
class SpriteFrame;

class LayoutReader : public Object {
public:
    ~LayoutReader() override;
    // library is retained; null fails every read.
    static LayoutReader* create(NodeLoaderLibrary* library);

    // Reading ----------------------------------------------------------------------
    // file is resolved through FileUtils. owner: the object members and
    // handlers with target "owner" bind to (may be null). Returns the root
    // (autoreleased) or null. A reader reads one file at a time: asked
    // again during a read (by a loader), it fails.
    Node* readFile(const std::string& file, Object* owner = nullptr);
    // The same from text; fileName names it in messages.
    Node* readText(const std::string& text, const std::string& fileName, Object* owner = nullptr);
    const std::string& getLastError() const { return m_lastError; }

    // Settings (kept for later reads and passed to nested files) -------------------
    // Deferred sprite loading switches, for loaders that implement them.
    void setSpriteOnDemand(bool on) { m_spriteOnDemand = on; }
    bool isSpriteOnDemand() const { return m_spriteOnDemand; }
    void setSpriteAsync(bool on) { m_spriteAsync = on; }
    bool isSpriteAsync() const { return m_spriteAsync; }
    // Leaves every auto-play timeline of a read unstarted: the document's and
    // each nested file's (default off: each starts when its file has been
    // read). With it on, a read runs nothing, posts nothing and changes no
    // value a timeline would set; each manager still names its auto-play
    // timeline (getAutoPlaySequenceName) and the nested files' managers stay
    // reachable from the outer one (getNestedManagers), so an owner that has
    // made itself their delegate starts them itself and hears of each start.
    void setDeferAutoPlay(bool on) { m_deferAutoPlay = on; }
    bool isAutoPlayDeferred() const { return m_deferAutoPlay; }
    // Multiplies positions and sizes written with unit "scaled" (default 1).
    void setResolutionScale(float scale) { m_resolutionScale = scale; }
    float getResolutionScale() const { return m_resolutionScale; }
    // The size a root's percentages refer to (default: the window size).
    void setRootContainerSize(const Size& size) {
        m_rootSize = size;
        m_hasRootSize = true;
    }

    // During a read (for loaders) ---------------------------------------------------
    NodeLoaderLibrary* getLibrary() const { return m_library; }
    Object* getOwner() const { return m_owner; }
    // The manager of the read under way, or of the last read (retained by
    // the reader until the next read).
    NQCCBAnimationManager* getAnimationManager() const { return m_manager; }
    // An attribute of the property element being handled ("" when absent),
    // valid while that element is handled.
    std::string_view currentAttribute(const char* attribute) const;
    // The names of node's properties that a timeline of this file animates.
    std::set<std::string> getAnimatedProperties(const Node* node) const;
    bool isAnimated(const Node* node, const std::string& property) const;
    // Sheets whose frames a frame property of this read already added.
    bool hasLoadedSpriteSheet(const std::string& sheet) const { return m_sheets.count(sheet) != 0; }
    void addLoadedSpriteSheet(const std::string& sheet) { m_sheets.insert(sheet); }
    // The frame named file in sheet (the sheet's frames are added to the
    // frame cache the first time this read names it), or without a sheet the
    // whole picture file; null when there is no such frame or picture.
    SpriteFrame* spriteFrameFor(const std::string& sheet, const std::string& file);

    // For a loader whose property names a layout file of its own (a
    // container): reads file as part of the read under way, as a nested
    // file is read (same library, owner and settings; percentages of its
    // root refer to container). Its members and its manager reach the owner
    // only when the whole read succeeds; its manager joins this read's
    // nested managers. Null (the reason logged) when it fails or no read is
    // under way; the read under way goes on.
    Node* readNestedFile(const std::string& file, const Size& container);

    // The deepest nesting of layout files one read follows.
    static constexpr int kMaxNesting = 16;

private:
    LayoutReader() = default;
    struct ReadContext;
    Node* readTop(const std::string& text, const std::string& fileName, Object* owner);
    Node* readDocument(const std::string& text, const std::string& fileName, Object* owner, ReadContext& context);
    // A nested file of the read under way; null with error set on failure.
    Node* readNested(const std::string& file, const Size& container, NodeLoader*& rootLoader, std::string& error);
    friend struct LayoutBuilder;

    NodeLoaderLibrary* m_library = nullptr;     // retained
    Object* m_owner = nullptr;                  // not retained; during a read
    ReadContext* m_context = nullptr;           // during a read
    NQCCBAnimationManager* m_manager = nullptr; // retained
    NodeLoader* m_lastRootLoader = nullptr;     // the library's; of the last root read
    std::string m_fileName;
    std::string m_lastError;
    const tinyxml2::XMLElement* m_currentProperty = nullptr;
    std::set<std::pair<const Node*, std::string>> m_animated;
    std::set<std::string> m_sheets;
    bool m_reading = false;
    bool m_spriteOnDemand = false;
    bool m_spriteAsync = false;
    bool m_deferAutoPlay = false;
    float m_resolutionScale = 1;
    Size m_rootSize;
    bool m_hasRootSize = false;
};

} // namespace engine
