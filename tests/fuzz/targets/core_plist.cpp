// The object core's property-list reader: the SAX-driven QVDictMaker (as a
// dictionary from memory, as an array from a file) and xmlToDictionary.
#include "FuzzSupport.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictMaker.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"

// Runs each input through three independent parses, from memory, from a scratch file and from a
// string, and checks nothing about the results.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        qvzorb::QVDictMaker maker;
        // A non-null result belongs to the caller, hence the release; null leaves nothing to free.
        if (qvzorb::QVDictionary* dictionary =
                maker.dictionaryWithContentsOfFile(text.data(), static_cast<unsigned int>(text.size())))
            dictionary->release();
    }
    {
        // The fixed name is overwritten by each input, so files do not pile up.
        const std::string path = fuzzsupport::writeScratch("input.plist", data, size);
        qvzorb::QVDictMaker maker;
        if (qvzorb::QVArray* array = maker.arrayWithContentsOfFile(path.c_str())) array->release();
    }
    QVDictUtils::xmlToDictionary(text);
    // Popped after all three parses, so autoreleased objects do not accumulate from input to
    // input.
    qvzorb::QVPoolManager::sharedPoolManager()->pop();
    return 0;
}
