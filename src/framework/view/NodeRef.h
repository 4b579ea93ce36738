// How a notification payload names a node: by its engine object id, as
// decimal text under the key (normally "node"), never by its address. A
// receiver resolves it through the engine's registry of live objects, so a
// payload kept past the node's life resolves to null instead of a dangling
// pointer.
#pragma once

#include <engine/Dictionary.h>
#include <engine/Node.h>

#include <string>

namespace NodeRef {

// Sets key of payload to node's id (nothing for a null node or payload).
void put(engine::Dictionary* payload, const std::string& key, const engine::Node* node);
// The live node key names; null when the key is absent, and null with a log
// line when it is not an id or its node is gone.
engine::Node* find(const engine::Dictionary* payload, const std::string& key);

} // namespace NodeRef
