// Particle lists (property lists of emitter settings, maybe with an
// embedded texture): read, simulated for some frames and drawn.
#include "EngineFuzzSupport.h"

#include "engine/Dictionary.h"
#include "engine/ParticleSystem.h"
#include "engine/PropertyList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::engineSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(engine::PropertyList::parse(text))) {
        auto* system = new engine::ParticleSystem;
        system->autorelease();
        if (system->initWithDictionary(dictionary, fuzzsupport::treeFile("tests/engine/fixtures/particles/")))
            fuzzsupport::playAndDraw(system);
    }
    fuzzsupport::engineEndOfInput();
    return 0;
}
