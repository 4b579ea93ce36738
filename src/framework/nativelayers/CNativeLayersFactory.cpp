#include "framework/nativelayers/CNativeLayersFactory.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"

#include <engine/Node.h>

namespace {

CNativePintalumaLoader::Creator& pintalumaCreator() {
    static auto* creator = new CNativePintalumaLoader::Creator;
    return *creator;
}

CNativePopTheBalloonsLoader::Creator& balloonsCreator() {
    static auto* creator = new CNativePopTheBalloonsLoader::Creator;
    return *creator;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "CNativeLayersFactory loaders", [] {
    pintalumaCreator() = nullptr;
    balloonsCreator() = nullptr;
});

engine::Node* build(const std::function<engine::Node*()>& creator, const char* layer) {
    if (!creator) {
        qvLog(QvLogLevel::Error, "QV", "Native layer %s cannot be built: its creator is not installed", layer);
        return nullptr;
    }
    return creator();
}

} // namespace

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
