/*
 * Gives dress-up code its shared helpers: stored state, notification names, and the building and
 * reading of notification payloads. State goes to prefixed variables in tutorial mode and to the
 * user data service otherwise; the mode is checked on each call, so a value written in one mode is
 * not looked up in the same place in the other. The post functions pack payloads that the payload
 * functions can unpack.
 */
#include "framework/dressup/NQDressUpNode.h"

#include "core/log/CVarsContainer.h"
#include "nqs/services/UserDataService.h"

#include <engine/Bool.h>
#include <engine/Integer.h>
#include <engine/ParticleSystem.h>
#include <engine/String.h>

namespace dressup {

namespace {
constexpr const char* kTutorialModeVariable = "tutorialModeTovik";
constexpr const char* kTutorialPrefix = "tutorial.";
} // namespace

// Only exactly 1 turns the mode on; a value such as 2 counts as normal play.
bool isTutorialMode() { return NQS::CVarsContainer::instance()->getFloatVar(kTutorialModeVariable) == 1.0f; }

std::string readState(const std::string& key) {
    if (isTutorialMode()) return NQS::CVarsContainer::instance()->getStringVar(kTutorialPrefix + key);
    return NQS::UserDataService::instance()->get(key);
}

// Tutorial writes return before the user data service is touched, so they leave the player's saved
// state alone.
void writeState(const std::string& key, const std::string& value) {
    if (isTutorialMode()) {
        NQS::CVarsContainer* vars = NQS::CVarsContainer::instance();
        const std::string name = kTutorialPrefix + key;
        if (vars->getStringVar(name) != value) vars->setVar(name, value, false);
        return;
    }
    NQS::UserDataService* data = NQS::UserDataService::instance();
    // An unchanged value ends here, which spares a save.
    if (data->get(key) == value) return;
    data->put(key, value);
    data->save();
}

// The tool id "hat" gives "hat.enter"; an empty id gives an empty name instead of a bare ".enter".
std::string itemInPlaceNotification(const std::string& toolId) { return toolId.empty() ? "" : toolId + ".enter"; }

std::string categoryInPlaceNotification(const std::string& category) {
    return category.empty() ? "" : category + "Notification";
}

// Looks at direct children only; particle systems nested deeper keep their state. Showing restarts
// each system instead of resuming it.
void showParticles(engine::Node* node, bool show) {
    if (node == nullptr) return;
    for (engine::Node* child : node->getChildren()) {
        auto* particles = dynamic_cast<engine::ParticleSystem*>(child);
        if (particles == nullptr) continue;
        particles->setVisible(show);
        if (show) {
            particles->resetSystem();
        } else {
            particles->stopSystem();
        }
    }
}

void postCategoryEvent(const std::string& category, const std::string& event) {
    if (category.empty()) return;
    const std::string name = category + "." + event;
    engine::Dictionary* payload = engine::Dictionary::create();
    // The name also travels in the payload, so a handler that sees only the payload can tell which
    // event it got.
    payload->setObject(engine::String::create(name), "notificationId");
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
}

void postDressupInit(const std::string& toolId, int index) {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("dressupInit"), "notificationId");
    payload->setObject(engine::String::create(toolId), "toolId");
    // The index is sent as text, which payloadIndex turns back into a number: 3 travels as "3".
    payload->setObject(engine::String::create(std::to_string(index)), "index");
    NQS::NotificationCenter::m_sharedInstance.postNotification("dressupInit", NQS::NotificationData(payload));
}

// Accepts text or an integer object. A null payload, a missing key or another type gives 0, which
// callers cannot tell from a real index 0.
int payloadIndex(engine::Dictionary* payload) {
    engine::Object* value = payload != nullptr ? payload->objectForKey("index") : nullptr;
    if (auto* text = dynamic_cast<engine::String*>(value)) return text->intValue();
    if (auto* number = dynamic_cast<engine::Integer*>(value)) return number->getValue();
    return 0;
}

// The set flag separates an explicit false from a value that is missing or not a Bool; both return
// false.
bool payloadUndressOnClick(engine::Dictionary* payload, bool& set) {
    auto* value = payload != nullptr ? dynamic_cast<engine::Bool*>(payload->objectForKey("undressOnClick")) : nullptr;
    set = value != nullptr;
    return set && value->getValue();
}

NQDressUpDropToolInterface* droppedTool(engine::Dictionary* payload) {
    // The cast goes from the stored object to the interface, so an object that does not implement
    // it gives null.
    return payload != nullptr ? dynamic_cast<NQDressUpDropToolInterface*>(payload->objectForKey("toolObj")) : nullptr;
}

} // namespace dressup

NQDressUpNode* NQDressUpNode::create() {
    return engine::createAutoreleased(new NQDressUpNode(), [](NQDressUpNode& node) { return node.init(); });
}

NQDressUpNode::~NQDressUpNode() {
    // Done on destruction so that later notifications are not delivered to a dead node.
    NQS::NotificationCenter::m_sharedInstance.removeObserver(static_cast<engine::Node*>(this));
}
