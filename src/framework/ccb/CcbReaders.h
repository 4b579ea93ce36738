// Two thin wrappers of one engine layout reader each, created over a node
// loader library. Both resolve the file through NQS::CMService::lookForFile
// first. Stack objects of their callers; GL thread.
#pragma once

#include <engine/layout/LayoutReader.h>
#include <engine/layout/NQCCBAnimationManager.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <string>

class CcbObject;

class CcbSimpleReader {
public:
    explicit CcbSimpleReader(engine::NodeLoaderLibrary* library);
    ~CcbSimpleReader();
    CcbSimpleReader(const CcbSimpleReader&) = delete;
    CcbSimpleReader& operator=(const CcbSimpleReader&) = delete;

    // The root (autoreleased), or null when the file cannot be found or read
    // (the reason is in getReader()->getLastError() and the log).
    engine::Node* readNode(const std::string& file);
    // owner must be given and must be an engine object ("obj").
    engine::Node* readNodeWithOwner(const std::string& file, CcbObject* owner);
    // The timelines of the last read's file; null before a read.
    engine::NQCCBAnimationManager* getAnimationManager() const;
    // For the reader's switches (auto-play, sprites).
    engine::LayoutReader* getReader() const { return m_reader; }

private:
    engine::LayoutReader* m_reader; // retained
};

class CcbCompoundReader {
public:
    explicit CcbCompoundReader(engine::NodeLoaderLibrary* library);
    ~CcbCompoundReader();
    CcbCompoundReader(const CcbCompoundReader&) = delete;
    CcbCompoundReader& operator=(const CcbCompoundReader&) = delete;

    // An absent owner, or one that is not an engine object, reads with no
    // owner. Keeps the file's animation manager.
    engine::Node* readNodeWithOwner(const std::string& file, CcbObject* owner, bool spriteOnDemand, bool spriteAsync);
    engine::NQCCBAnimationManager* getAnimationManager() const { return m_manager; }
    engine::LayoutReader* getReader() const { return m_reader; }

private:
    engine::LayoutReader* m_reader;                     // retained
    engine::NQCCBAnimationManager* m_manager = nullptr; // retained, of the last read
};
