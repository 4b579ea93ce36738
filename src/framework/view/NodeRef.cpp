/*
 * Writes a node's id into a payload as decimal text and turns such text back into a live node,
 * refusing text that does not parse as a whole.
 */
#include "framework/view/NodeRef.h"

#include "core/log/qvLog.h"

#include <engine/String.h>

#include <cerrno>
#include <cstdlib>

namespace NodeRef {

void put(engine::Dictionary* payload, const std::string& key, const engine::Node* node) {
    if (payload == nullptr || node == nullptr) return;
    payload->setObject(engine::String::create(std::to_string(node->objectId())), key);
}

engine::Node* find(const engine::Dictionary* payload, const std::string& key) {
    if (payload == nullptr) return nullptr;
    engine::String* text = payload->valueForKey(key);
    if (text == nullptr) return nullptr;
    const std::string& digits = text->text();
    char* end = nullptr;
    errno = 0;
    const unsigned long long id = digits.empty() ? 0 : std::strtoull(digits.c_str(), &end, 10);
    // strtoull accepts "-5" and wraps it to a huge number without an error, so the minus sign is
    // tested apart. The end pointer catches "12x", and errno catches a number out of range.
    if (digits.empty() || errno != 0 || end == nullptr || *end != '\0' || digits[0] == '-') {
        qvLog(QvLogLevel::Error, "QV", "NodeRef: \"%s\" of %s is not a node id", digits.c_str(), key.c_str());
        return nullptr;
    }
    auto* node = dynamic_cast<engine::Node*>(engine::Object::find(static_cast<engine::Object::Id>(id)));
    if (node == nullptr) qvLog(QvLogLevel::Error, "QV", "NodeRef: node %llu of %s is gone", id, key.c_str());
    return node;
}

} // namespace NodeRef
