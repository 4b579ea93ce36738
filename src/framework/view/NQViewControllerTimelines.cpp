// The screen controller's timelines by name: the managers of every file the
// screen read, by layout name, and the runs they report.
#include "framework/view/NQViewController.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "framework/view/NodeRef.h"

#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>

namespace {

// The folder is cut first and then the last extension, so "ui.v2/Shop.main.ccbi" becomes
// "Shop.main" and "ui.v2/Shop" becomes "Shop"; cutting at the dot first would turn the latter into
// "ui". Files of the same name in different folders therefore share one key.
std::string layoutKeyOf(const std::string& name) {
    const auto slash = name.rfind('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const auto dot = base.rfind('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

} // namespace

void NQViewController::releaseManager(engine::NQCCBAnimationManager* manager) {
    if (manager == nullptr) return;
    // The delegate is cleared only while it is still this controller, so a manager since handed to
    // another delegate keeps that one. It has to happen before the release, which may destroy the
    // manager.
    if (manager->getDelegate() == this) manager->setDelegate(nullptr);
    manager->release();
}

void NQViewController::registerAnimationManager(engine::NQCCBAnimationManager* manager, const std::string& name) {
    if (manager == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "registerAnimationManager: no manager for %s", name.c_str());
        return;
    }
    const std::string key = layoutKeyOf(name);
    manager->retain(); // before the old one goes: it may be the same manager
    auto found = m_animationManagers.find(key);
    // This also strips the delegate and erases the map entry, so found is stale afterwards: the
    // entry is written anew by key, and setDelegate comes last, which matters when the same
    // manager comes back under its key.
    if (found != m_animationManagers.end()) unregisterAnimationManager(found->second);
    m_animationManagers[key] = manager;
    manager->setDelegate(this);
}

bool NQViewController::unregisterAnimationManager(const std::string& key) {
    auto found = m_animationManagers.find(key);
    if (found == m_animationManagers.end()) return false;
    return unregisterAnimationManager(found->second);
}

bool NQViewController::unregisterAnimationManager(engine::Node* rootNode) {
    engine::NQCCBAnimationManager* manager = getAnimationManager(rootNode);
    return manager != nullptr && unregisterAnimationManager(manager);
}

// Drops what the controller holds of a manager: running marks, data and cached owners first, then
// its map entries. The reference is given back only if an entry was found, and after the map has
// let go of the pointer, since it may be the last one.
bool NQViewController::unregisterAnimationManager(engine::NQCCBAnimationManager* manager) {
    for (auto it = m_timelineOwners.begin(); it != m_timelineOwners.end();) {
        if (it->second == manager) {
            // it->first is the key all these maps share, so both calls must come before the erase
            // that destroys it.
            m_runningAnimations.erase(it->first);
            clearAnimationData(it->first); // every timeline of the manager, not only the first
            it = m_timelineOwners.erase(it);
        } else {
            ++it;
        }
    }
    bool registered = false;
    for (auto it = m_animationManagers.begin(); it != m_animationManagers.end();) {
        if (it->second == manager) {
            it = m_animationManagers.erase(it);
            registered = true;
        } else {
            ++it;
        }
    }
    if (registered) releaseManager(manager);
    return true;
}

engine::NQCCBAnimationManager* NQViewController::getAnimationManager(const std::string& key) const {
    auto found = m_animationManagers.find(key);
    if (found == m_animationManagers.end()) {
        qvLog(QvLogLevel::Error, "QV", "getAnimationManager: no layout %s", key.c_str());
        return nullptr;
    }
    return found->second;
}

engine::NQCCBAnimationManager* NQViewController::getAnimationManager(engine::Node* rootNode) const {
    if (rootNode == nullptr) return nullptr;
    for (const auto& [key, manager] : m_animationManagers) {
        if (manager->getRootNode() == rootNode) return manager;
    }
    return nullptr;
}

// Settles which manager stands for a name. A cached answer wins; otherwise the first manager with
// a non-negative sequence id is cached. willPlayAnimationSequenceNamed overwrites the cache, so
// when two layouts both have "open", the one that started it last is returned. A miss is not
// cached, so a layout registered later can still supply the name.
engine::NQCCBAnimationManager* NQViewController::ownerOf(const std::string& name) {
    auto cached = m_timelineOwners.find(name);
    if (cached != m_timelineOwners.end()) return cached->second;
    for (const auto& [key, manager] : m_animationManagers) {
        if (manager->getSequenceId(name) >= 0) {
            m_timelineOwners[name] = manager;
            return manager;
        }
    }
    return nullptr;
}

bool NQViewController::hasAnimation(const std::string& name) {
    return std::any_of(m_animationManagers.begin(), m_animationManagers.end(),
                       [&](const auto& entry) { return entry.second->getSequenceId(name) >= 0; });
}

bool NQViewController::isAnimationRunning(const std::string& name) { return m_runningAnimations.count(name) != 0; }

engine::Node* NQViewController::getLayerForAnimation(const std::string& name) {
    engine::NQCCBAnimationManager* owner = ownerOf(name);
    return owner ? owner->getRootNode() : nullptr;
}

// Joins two records that willPlayAnimationSequenceNamed writes: the owner map gives the names tied
// to this root's manager, and the running map drops those that are not playing, since owner
// entries stay after a run ends.
std::vector<std::string> NQViewController::getAnimationsRunningOnLayer(engine::Node* rootNode) const {
    std::vector<std::string> names;
    engine::NQCCBAnimationManager* manager = getAnimationManager(rootNode);
    if (manager == nullptr) return names;
    for (const auto& [name, owner] : m_timelineOwners) {
        if (owner == manager && m_runningAnimations.count(name) != 0) names.push_back(name);
    }
    return names;
}

std::string NQViewController::getAnimationsRunningOnLayerAsString(engine::Node* rootNode) const {
    std::string joined;
    for (const std::string& name : getAnimationsRunningOnLayer(rootNode)) {
        if (!joined.empty()) joined += ",";
        joined += name;
    }
    return joined;
}

bool NQViewController::isAnyAnimationRunningOnLayer(engine::Node* rootNode) const {
    return !getAnimationsRunningOnLayer(rootNode).empty();
}

void NQViewController::autoPlayLayer(engine::Node* layer) {
    if (layer == nullptr) return;
    layer->setVisible(true);
    engine::NQCCBAnimationManager* manager = getAnimationManager(layer);
    if (manager == nullptr) return;
    const std::string name = manager->getAutoPlaySequenceName();
    if (!name.empty()) manager->runAnimations(name, 0);
}

void NQViewController::setAnimationData(const std::string& name, engine::Dictionary* dictionary) {
    clearAnimationData(name);
    if (dictionary == nullptr) return;
    dictionary->retain();
    m_animationData[name] = dictionary;
}

bool NQViewController::clearAnimationData(const std::string& name) {
    auto found = m_animationData.find(name);
    if (found == m_animationData.end()) return false;
    engine::Dictionary* data = found->second;
    // Out of the map before the release, so nothing run by the dictionary's destruction can find
    // the dead pointer there.
    m_animationData.erase(found);
    data->release();
    return true;
}

std::string NQViewController::notificationForAnimation(const std::string& name) const {
    auto found = m_animationData.find(name);
    if (found == m_animationData.end()) return {};
    engine::String* id = found->second->valueForKey("notificationId");
    return id ? id->text() : std::string();
}

bool NQViewController::runAnimation(const std::string& name, engine::Node* node, bool flag) {
    engine::NQCCBAnimationManager* owner = ownerOf(name);
    if (owner == nullptr) {
        qv_alert_user("Animation Not Found", name);
        return false;
    }
    qvLog(QvLogLevel::Debug, "QV", "runAnimation %s (%s)", name.c_str(), notificationForAnimation(name).c_str());
    owner->runAnimations(name, 0, false, node, flag);
    return true;
}

bool NQViewController::stopAnimationIfRunning(const std::string& name) {
    // The manager that plays it (the one that last started it), else the
    // first that has it.
    engine::NQCCBAnimationManager* owner = ownerOf(name);
    if (owner == nullptr) return false;
    // Neither animationDidComplete nor the ".end" notification is issued from here. True only says
    // that an owner was found, since m_runningAnimations is not consulted.
    owner->resetAnimations(name, true);
    m_runningAnimations.erase(name);
    clearAnimationData(name);
    return true;
}

// Makes room for timeline name on rootNode: a whole-layer run there that shares a node with the
// new timeline is reset and reported complete. With checkOnly the first such run answers true and
// nothing changes. name itself is not skipped, so an earlier run of it can collide too.
bool NQViewController::resetCollidingAnimations(const std::string& name, engine::Node* rootNode, bool checkOnly) {
    engine::NQCCBAnimationManager* manager = getAnimationManager(rootNode);
    if (manager == nullptr) return false;
    const std::vector<engine::Node*> nodes = manager->getNodesForAnimation(name);
    bool collided = false;
    const std::map<std::string, engine::Node*> running = m_runningAnimations; // resets change the set
    for (const auto& [runningName, target] : running) {
        auto cached = m_timelineOwners.find(runningName);
        // Runs started for a target node are left out, and so are names with no known owner, whose
        // nodes could not be looked up.
        if (cached == m_timelineOwners.end() || target != nullptr) continue;
        engine::NQCCBAnimationManager* owner = cached->second;
        if (owner->getRootNode() != rootNode) continue;
        const std::vector<engine::Node*> others = owner->getNodesForAnimation(runningName);
        // Counts the new timeline's nodes that the running one has too: A, B, C against B, C, D
        // gives 2.
        const auto shared = std::count_if(nodes.begin(), nodes.end(), [&](engine::Node* node) {
            return std::find(others.begin(), others.end(), node) != others.end();
        });
        if (shared == 0) continue;
        qvLog(QvLogLevel::Debug, "QV", "Colliding new %s running %s with %d nodes", name.c_str(), runningName.c_str(),
              static_cast<int>(shared));
        if (checkOnly) return true;
        owner->resetAnimations(runningName, false);
        // The order matters to animationDidComplete: the name is no longer marked running, while
        // its data can still be read and is dropped only afterwards.
        m_runningAnimations.erase(runningName);
        animationDidComplete(runningName);
        clearAnimationData(runningName);
        collided = true;
    }
    return collided;
}

void NQViewController::willPlayAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name,
                                                      engine::Node* target) {
    m_runningAnimations.emplace(name, target);
    m_timelineOwners[name] = manager;
    animationWillStart(name);
    notifyAnimation(".start", manager, name, target);
}

void NQViewController::completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager,
                                                       const std::string& name) {
    m_runningAnimations.erase(name);
    animationDidComplete(name);
    clearAnimationData(name);
    // By now the data is gone, so a receiver cannot read it any more. The null node leaves the
    // payload without a "node" key.
    notifyAnimation(".end", manager, name, nullptr);
}

// The notification's name is the timeline's name plus the suffix, so "open" with ".start" posts
// "open.start".
void NQViewController::notifyAnimation(const std::string& suffix, engine::NQCCBAnimationManager* manager,
                                       const std::string& name, engine::Node* node) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create(name), "animationName");
    if (manager != nullptr) {
        const auto* store = dynamic_cast<const engine::CCBDynamicProperties*>(manager->getRootNode());
        if (store != nullptr && store->hasProperty("name")) {
            if (engine::String* layer = store->getCCStringProperty("name")) payload->setObject(layer, "layerName");
        }
    }
    NodeRef::put(payload, "node", node);
    notify(name + suffix, payload);
}
