/*
 * Keeps one replaceable creator function per content layer and lets the loaders build their nodes
 * through it. init registers a prototype under each layer name, get clones it, and the clone's
 * create looks the creator up at that moment. A creator installed after init, or even after the
 * loader was handed out, therefore still takes effect. Loaders hold no state of their own, so
 * replacing a creator affects every loader of that kind.
 */
#include "framework/nativelayers/CNativeLayersFactory.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"

#include <engine/Node.h>

namespace {

CNativePintalumaLoader::Creator& pintalumaCreator() {
    // Made on first use and never deleted, so another file's static initialiser can install a
    // creator before this file's statics exist.
    static auto* creator = new CNativePintalumaLoader::Creator;
    return *creator;
}

CNativePopTheBalloonsLoader::Creator& balloonsCreator() {
    static auto* creator = new CNativePopTheBalloonsLoader::Creator;
    return *creator;
}

// The creators as the library's load installed them, taken at the first
// reset (the harness resets before any test, after every installer ran):
// the reset puts them back.
struct LoadedCreators {
    CNativePintalumaLoader::Creator pintaluma;
    CNativePopTheBalloonsLoader::Creator balloons;
};
const LoadedCreators& creatorsAtLoad() {
    static const auto* atLoad = new LoadedCreators{pintalumaCreator(), balloonsCreator()};
    return *atLoad;
}

// The first run takes the snapshot and writes it straight back, changing nothing; later runs undo
// any setCreator since.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "CNativeLayersFactory loaders", [] {
    pintalumaCreator() = creatorsAtLoad().pintaluma;
    balloonsCreator() = creatorsAtLoad().balloons;
});

engine::Node* build(const std::function<engine::Node*()>& creator, const char* layer) {
    // Calling an empty std::function would throw, so a missing creator ends here as a logged null.
    if (!creator) {
        qvLog(QvLogLevel::Error, "QV", "Native layer %s cannot be built: its creator is not installed", layer);
        return nullptr;
    }
    return creator();
}

} // namespace

// An empty creator uninstalls the layer.
void CNativePintalumaLoader::setCreator(Creator creator) { pintalumaCreator() = std::move(creator); }

engine::Node* CNativePintalumaLoader::create(QvLayer*, engine::Dictionary*) {
    return build(pintalumaCreator(), "pintaluma");
}

void CNativePopTheBalloonsLoader::setCreator(Creator creator) { balloonsCreator() = std::move(creator); }

engine::Node* CNativePopTheBalloonsLoader::create(QvLayer*, engine::Dictionary*) {
    return build(balloonsCreator(), "balloonsHelper");
}

namespace {

// A second init finds the names taken: its prototypes are dropped.
template <class Loader> void addOnce(CNativeLayersFactory& factory, const std::string& name) {
    auto* prototype = new TClonerClone<Loader, INativeLayer>();
    if (!factory.add(name, prototype)) delete prototype;
}

} // namespace

int CNativeLayersFactory::init() {
    addOnce<CNativePintalumaLoader>(*this, "pintaluma");
    addOnce<CNativePopTheBalloonsLoader>(*this, "balloonsHelper");
    return 0;
}
