/*
 * Turns a node's "on" properties into subscriptions and carries out what they list when a
 * notification arrives. subscribeReactions reads only the property names; each delivery passes
 * through namedPayload into onNotification, which reads the value afresh, sorts its entries by
 * suffix and starts timelines, sounds, particles and re-posts in that order. Timelines and
 * re-posts go through the controller of the node's root view, so outside a screen they do nothing.
 * The helper keeps no state of its own.
 */
#include "framework/view/NQObserverNode.h"
#include "framework/ccb/NodeCast.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "framework/view/NodeRef.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <cstdlib>

namespace {

const std::string kPrefix = "on";

// A fresh random draw modulo count (count > 0).
std::size_t randomIndex(std::size_t count) { return static_cast<unsigned>(std::rand()) % count; }

} // namespace

// The cast goes sideways from the helper to the engine side of the same object, which works
// because both are bases of the complete node.
bool NQObserverNodeHelper::runsTimelinesWithoutTarget() const { return dynamic_cast<const NQLayer*>(this) != nullptr; }

void NQObserverNodeHelper::subscribeReactions() {
    engine::Node* node = observerNode();
    auto* store = nodecast::cast<engine::CCBDynamicProperties>(node);
    if (store == nullptr) return;
    for (const std::string& property : store->getPropertiesByPrefix(kPrefix)) {
        // "onLevelWon" subscribes to "LevelWon"; a property called just "on" leaves an empty name
        // and is passed over.
        const std::string name = property.substr(kPrefix.size());
        if (name.empty()) continue;
        // A second subscription of the same pair is refused by the centre,
        // so entering the stage again does not double the reactions.
        NQS::NotificationCenter::m_sharedInstance.addObserver(
            name, node, [this](const std::string& delivered, const NQS::NotificationData& data) {
                // The callback holds a bare this, so the subscription must be gone before the node
                // is; the destructor of NQObserverNodeT sees to that even without an exit.
                onNotification(namedPayload(delivered, data));
            });
    }
}

// Also runs from the destructor of NQObserverNodeT, where observerNode() still resolves because
// that class's own part is not yet torn down.
void NQObserverNodeHelper::unsubscribeReactions() {
    NQS::NotificationCenter::m_sharedInstance.removeObserver(observerNode());
}

void NQObserverNodeHelper::onNotification(const NQS::NotificationData& data) {
    engine::Node* node = observerNode();
    auto* store = nodecast::cast<engine::CCBDynamicProperties>(node);
    if (store == nullptr || data.dictionary == nullptr) return;
    engine::String* id = data.dictionary->valueForKey("notificationId");
    if (id == nullptr) return;
    std::vector<std::string> entries = store->getStringsProperty(kPrefix + id->text(), ',');

    // Each call takes its matches out of entries, so what remains after the four of them is the
    // timelines. The longer ".mp3.loop" is asked for before ".mp3", so looping entries are already
    // gone by then. "Show,a.mp3,b.mp3.loop" ends as timeline Show, sound a.mp3 and loop
    // b.mp3.loop.
    const std::vector<std::string> particles = engine::CCBDynamicProperties::popFromList(entries, ".plist");
    const std::vector<std::string> loops = engine::CCBDynamicProperties::popFromList(entries, ".mp3.loop");
    const std::vector<std::string> sounds = engine::CCBDynamicProperties::popFromList(entries, ".mp3");
    const std::vector<std::string> reposts = engine::CCBDynamicProperties::popFromList(entries, ".notification");
    const std::vector<std::string>& timelines = entries;

    engine::Node* target = node;
    // An absent "runAnimationOnNode" keeps the node as target; only an explicit false clears it.
    if (runsTimelinesWithoutTarget() ||
        (store->hasProperty("runAnimationOnNode") && !store->getBoolProperty("runAnimationOnNode"))) {
        target = nullptr;
    }

    if (!timelines.empty()) {
        if (store->getBoolProperty("useRandomAnimation")) {
            // In random mode a new draw is made only while none of the listed timelines runs, so
            // repeated notifications do not cut into one another. Without the property all of them
            // are started, in listed order.
            NQViewController* controller = NQLayer::getRootViewController(node);
            bool anyRunning = false;
            for (const std::string& name : timelines) {
                anyRunning = anyRunning || (controller && controller->isAnimationRunning(name));
            }
            if (!anyRunning) runAnimation(timelines[randomIndex(timelines.size())], data.dictionary, target);
        } else {
            for (const std::string& name : timelines) runAnimation(name, data.dictionary, target);
        }
    }

    auto* audio = qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine();
    if (!sounds.empty()) {
        // One of the listed sounds is drawn per notification; a name that resolves to no file is
        // passed over silently.
        const std::string path = NQS::CMService::lookForFile(sounds[randomIndex(sounds.size())]);
        if (!path.empty()) {
            const int soundId = audio->playEffect(path, 1, "-1");
            // -1: nothing plays, so there is nothing to stop later.
            if (soundId >= 0) store->addSound(path, static_cast<unsigned>(soundId));
        }
    }
    if (!loops.empty()) {
        const std::string& entry = loops[randomIndex(loops.size())];
        // Cuts the five characters of ".loop": "rain.mp3.loop" is looked up as "rain.mp3".
        const std::string path = NQS::CMService::lookForFile(entry.substr(0, entry.size() - 5));
        if (!path.empty()) {
            const int soundId = audio->playEffect(path, 1000, "-1");
            if (soundId >= 0) store->addSound(path, static_cast<unsigned>(soundId));
        }
    }
    // Only particles depend on the node being visible; timelines, sounds and re-posts go ahead for
    // a hidden node too.
    if (!particles.empty() && checkIfVisible(node)) {
        const std::string path = NQS::CMService::lookForFile(particles[randomIndex(particles.size())]);
        if (!path.empty()) {
            store->runParticles(path, node, store->getBoolProperty("standaloneParticles"),
                                store->getBoolProperty("freeParticles"));
        }
    }
    if (!reposts.empty()) {
        NQViewController* controller = NQLayer::getRootViewController(node);
        if (controller == nullptr) return;
        for (const std::string& entry : reposts) {
            // "LevelWon.notification" is posted as "LevelWon". Unlike sounds, every entry is
            // posted, not one drawn from the list.
            const std::string name = entry.substr(0, entry.find(".notification"));
            if (name.empty()) {
                qvLog(QvLogLevel::Error, "QV", "%s: re-post \"%s\" names no notification, skipped", id->getCString(),
                      entry.c_str());
                continue;
            }
            // A fresh payload for each re-post: it carries this node, not the data of the
            // notification that caused it. The controller's notify adds the name.
            engine::Dictionary* payload = engine::Dictionary::create();
            NodeRef::put(payload, "node", node);
            controller->notify(name, payload);
        }
    }
}

bool NQObserverNodeHelper::checkIfVisible(engine::Node* node) {
    if (node == nullptr || !node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return false;
    if (dynamic_cast<engine::Sprite*>(node) != nullptr && node->getOpacity() == 0) return false;
    return true;
}

void NQObserverNodeHelper::runAnimation(const std::string& name, engine::Dictionary* payload, engine::Node* target) {
    NQViewController* controller = NQLayer::getRootViewController(observerNode());
    if (controller == nullptr || !controller->hasAnimation(name)) return;
    // The data goes in before the start, so that it is in place for anything the timeline triggers
    // from its first frame.
    controller->setAnimationData(name, payload);
    controller->runAnimation(name, target, false);
}

void NQObserverNodeHelper::logEvents(const std::vector<std::string>& names, const std::string& title) {
    if (names.empty()) return;
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) joined += ", ";
        // "onWin" and "onLose" are joined as "Win, Lose"; a name of two letters or fewer
        // contributes an empty string.
        joined += name.size() > 2 ? name.substr(2) : std::string();
    }
    engine::Log::format("%s %s", title.c_str(), joined.c_str());
}

NQS::NotificationData NQObserverNodeHelper::namedPayload(const std::string& delivered,
                                                         const NQS::NotificationData& data) {
    engine::String* id = data.dictionary ? data.dictionary->valueForKey("notificationId") : nullptr;
    // An empty id counts as missing. The name is then set in a copy because the posted dictionary
    // belongs to the poster, and data.object is carried over unchanged.
    if (id != nullptr && !id->text().empty()) return data;
    engine::Dictionary* named = engine::Dictionary::createWithDictionary(data.dictionary);
    named->setObject(engine::String::create(delivered), "notificationId");
    return NQS::NotificationData(named, data.object);
}
