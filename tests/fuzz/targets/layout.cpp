// The layout reader (platform/engine layout files): read with the default
// node library, then played and drawn.
#include "EngineFuzzSupport.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NQCCBAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"

// Parses the input as a layout, starts its animation sequences and plays the resulting tree, with
// a new reader for each input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::engineSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::LayoutReader* reader = engine::LayoutReader::create(engine::NodeLoaderLibrary::createDefault());
    if (engine::Node* root = reader->readText(text, "fuzz.ccbi")) {
        // The sequences are started back to back with no frame between them; frames run only in
        // playAndDraw, after the last start.
        for (const std::string& name : reader->getAnimationManager()->getSequenceNames())
            reader->getAnimationManager()->runAnimations(name, 0.1f);
        fuzzsupport::playAndDraw(root);
    }
    fuzzsupport::engineEndOfInput();
    return 0;
}
