/*
 * Two wrappers around an engine LayoutReader that resolve a file name through CMService before
 * reading. Each holds its own reference to its reader from constructor to destructor. The compound
 * one also sets the sprite options for each read and keeps the resulting animation manager.
 */
#include "framework/ccb/CcbReaders.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/ccb/CcbObject.h"
#include "nqs/services/CMService.h"

namespace {

engine::LayoutReader* newReader(engine::NodeLoaderLibrary* library) {
    engine::LayoutReader* reader = engine::LayoutReader::create(library);
    // This reference belongs to the wrapper being built and is given back in its destructor.
    engine::safeRetain(reader);
    return reader;
}

engine::Node* read(engine::LayoutReader* reader, const std::string& file, engine::Object* owner) {
    const std::string path = NQS::CMService::lookForFile(file);
    // A file that cannot be found is logged and gives a null root; the reader is not called, so it
    // keeps the state of its previous read.
    if (path.empty()) {
        qvLog(QvLogLevel::Error, "QV", "Layout file %s not found", file.c_str());
        return nullptr;
    }
    return reader->readFile(path, owner);
}

} // namespace

CcbSimpleReader::CcbSimpleReader(engine::NodeLoaderLibrary* library) : m_reader(newReader(library)) {}

CcbSimpleReader::~CcbSimpleReader() { engine::safeRelease(m_reader); }

engine::Node* CcbSimpleReader::readNode(const std::string& file) { return read(m_reader, file, nullptr); }

engine::Node* CcbSimpleReader::readNodeWithOwner(const std::string& file, CcbObject* owner) {
    // The owner must also be an engine::Object, because that is the type the reader takes. A null
    // owner fails the same assertion; readNode is the way to read without one.
    auto* object = dynamic_cast<engine::Object*>(owner);
    if (object == nullptr) NQS::qv_assert(__FILE__, __LINE__, "obj");
    return read(m_reader, file, object);
}

engine::NQCCBAnimationManager* CcbSimpleReader::getAnimationManager() const { return m_reader->getAnimationManager(); }

CcbCompoundReader::CcbCompoundReader(engine::NodeLoaderLibrary* library) : m_reader(newReader(library)) {}

CcbCompoundReader::~CcbCompoundReader() {
    engine::safeRelease(m_manager);
    engine::safeRelease(m_reader);
}

engine::Node* CcbCompoundReader::readNodeWithOwner(const std::string& file, CcbObject* owner, bool spriteOnDemand,
                                                   bool spriteAsync) {
    // Both options are set before every read, so values from an earlier call do not carry over.
    m_reader->setSpriteOnDemand(spriteOnDemand);
    m_reader->setSpriteAsync(spriteAsync);
    engine::Node* root = read(m_reader, file, dynamic_cast<engine::Object*>(owner));
    // A failed read clears the manager, so the one from an earlier file is not mistaken for this
    // one's.
    engine::assignRetained(m_manager, root ? m_reader->getAnimationManager() : nullptr);
    return root;
}
