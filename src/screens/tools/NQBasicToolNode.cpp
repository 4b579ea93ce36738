/*
 * Holds the parts of the basic and lazy tools that need no template: the helpers their header
 * templates call, the factories of the four node kinds and the registration of their layout
 * loaders. The one piece of shared state is the list of group-record maps, which
 * registerGroupRecords() fills and the test reset walks.
 */
#include "screens/tools/NQBasicToolNode.h"

#include "core/log/qvAssert.h"
#include "core/testing/ResetForTests.h"
#include "framework/widgets/NQProgressBar.h"

#include <engine/layout/CCBDynamicProperties.h>

namespace basictool {
namespace {

// Built on first use, so it is ready whichever static initialiser asks first, and never freed. It
// stores bare pointers, so a registered map must live until the program ends.
std::vector<std::map<std::string, engine::Object::Id>*>& groupRecords() {
    static auto* records = new std::vector<std::map<std::string, engine::Object::Id>*>;
    return *records;
}

// Empties the maps but keeps the list: each map is registered once, when it is created, and would
// miss later resets if dropped from here.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::screens, "NQLazyBasicToolNodeT", [] {
    for (auto* records : groupRecords()) records->clear();
});

NQProgressBar* findProgressBar(engine::Node* node) {
    if (auto* bar = dynamic_cast<NQProgressBar*>(node)) return bar;
    for (engine::Node* child : node->getChildren()) {
        if (NQProgressBar* bar = findProgressBar(child)) return bar;
    }
    return nullptr;
}

} // namespace

// The result has at least one piece, and empty pieces are kept: "a,,b" gives "a", "", "b", "a,"
// gives "a", "", and an empty value gives a single empty piece.
std::vector<std::string> splitTargetIds(const std::string& value) {
    std::vector<std::string> pieces;
    std::string::size_type begin = 0;
    while (true) {
        const auto comma = value.find(',', begin);
        pieces.push_back(value.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
        if (comma == std::string::npos) break;
        begin = comma + 1;
    }
    return pieces;
}

void animateProgressBar(engine::Node* node) {
    if (node == nullptr) return;
    if (NQProgressBar* bar = findProgressBar(node)) bar->animate();
}

void alertMissingTargets(const std::string& toolId) {
    qv_alert_user("Missing Property for " + toolId, "toolTargetIds");
}

// A null node, or one without custom properties, fails the cast and counts as false.
bool isDressUpOnClick(engine::Node* node) {
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    return store != nullptr && store->hasProperty("onClickDressUp") && store->getBoolProperty("onClickDressUp");
}

void registerGroupRecords(std::map<std::string, engine::Object::Id>* records) { groupRecords().push_back(records); }

// Id 0 stands for no target and is answered without a lookup; an object that is not a node also
// gives null.
engine::Node* nodeById(engine::Object::Id id) {
    return id != 0 ? dynamic_cast<engine::Node*>(engine::Object::find(id)) : nullptr;
}

} // namespace basictool

namespace Moplin {

NQBasicToolNode* NQBasicToolNode::create() {
    return engine::createAutoreleased(new NQBasicToolNode(), [](NQBasicToolNode& node) { return node.init(); });
}

NQBasicToolSprite* NQBasicToolSprite::create() {
    return engine::createAutoreleased(new NQBasicToolSprite(), [](NQBasicToolSprite& node) { return node.init(); });
}

NQLazyBasicToolNode* NQLazyBasicToolNode::create() {
    return engine::createAutoreleased(new NQLazyBasicToolNode(), [](NQLazyBasicToolNode& node) { return node.init(); });
}

NQLazyBasicToolSprite* NQLazyBasicToolSprite::create() {
    return engine::createAutoreleased(new NQLazyBasicToolSprite(),
                                      [](NQLazyBasicToolSprite& node) { return node.init(); });
}

// Frees the group before posting, in the same order as droppingTool(), but without passing through
// the state machine.
void NQLazyBasicToolSprite::drop() {
    lockGroupMoveLock(false);
    postNotifications("tooldropped", nullptr, nullptr);
}

void registerBasicToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
    NQBasicToolNode::registerCcbNodeLoader(library);
    NQBasicToolSprite::registerCcbNodeLoader(library);
    NQLazyBasicToolNode::registerCcbNodeLoader(library);
    NQLazyBasicToolSprite::registerCcbNodeLoader(library);
    // Included because animateProgressBar() looks for such a bar in the tool's subtree.
    NQProgressBar::registerCcbNodeLoader(library);
}

} // namespace Moplin
