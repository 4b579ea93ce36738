// The engine stand-in's property-list reader, and its writer over what it read.
#include "FuzzSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/Object.h"
#include "engine/PropertyList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (engine::Object* root = engine::PropertyList::parse(text)) {
        // What was read writes out and reads back.
        if (!engine::PropertyList::parse(engine::PropertyList::toXml(root))) std::abort();
    }
    engine::AutoreleasePool::current().drain();
    return 0;
}
