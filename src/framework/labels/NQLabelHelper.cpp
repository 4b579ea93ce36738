/*
 * Works out the text a label takes for a notification. The posted name N picks the label's "onN"
 * property, that property's value is the key of a payload entry, and the entry's text replaces the
 * label's text or fills its template slot.
 */
#include "framework/labels/NQLabelHelper.h"

#include "core/log/qvLog.h"

#include <engine/Integer.h>

namespace NQLabelHelperDetail {
namespace {

// The entry's text: a string as it stands, a whole number in decimal.
bool entryText(engine::Dictionary* payload, const std::string& key, std::string& out) {
    engine::Object* value = payload->objectForKey(key);
    if (auto* text = dynamic_cast<engine::String*>(value)) {
        out = text->text();
        return true;
    }
    if (auto* number = dynamic_cast<engine::Integer*>(value)) {
        out = std::to_string(number->getValue());
        return true;
    }
    // Other kinds of object count as no entry, so nextText leaves the label's text alone.
    return false;
}

} // namespace

bool nextText(const engine::CCBDynamicProperties& store, const std::string& current, const NQS::NotificationData& data,
              std::string& out) {
    if (data.dictionary == nullptr) return false;
    engine::String* id = data.dictionary->valueForKey("notificationId");
    if (id == nullptr || id->text().empty()) return false;
    const std::string key = "on" + id->text();
    engine::String* entry = store.getCCStringProperty(key);
    if (entry == nullptr || entry->text().empty()) {
        qvLog(QvLogLevel::Warning, "QV", "label: no \"%s\" property names a payload entry to show", key.c_str());
        return false;
    }
    std::string value;
    if (!entryText(data.dictionary, entry->text(), value)) {
        qvLog(QvLogLevel::Warning, "QV", "label: %s carries no \"%s\" to show, text kept", id->getCString(),
              entry->getCString());
        return false;
    }
    // With "Score: __ pts" and the value 12 the slot is 7; the text before 7 and from 9 on is
    // kept, giving "Score: 12 pts".
    const std::size_t slot = current.find("__");
    out = slot == std::string::npos ? value : current.substr(0, slot) + value + current.substr(slot + 2);
    return true;
}

} // namespace NQLabelHelperDetail
