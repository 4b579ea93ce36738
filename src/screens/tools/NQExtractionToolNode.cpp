/*
 * Supplies the parts of the extraction tools that need no template parameter: the search for the
 * tray, logging, the fatal check, the factories of the two concrete nodes and the registration of
 * their loaders.
 */
#include "screens/tools/NQExtractionToolNode.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"

#include <engine/layout/CCBDynamicProperties.h>

namespace extractiontool {
namespace {

// The return leaves only this branch, and siblings walked later may overwrite tray. With trays A
// and B in sibling branches, A first, the answer is B.
void walk(engine::Node* node, engine::Node*& tray) {
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    if (store != nullptr && touchable::stringProperty(*store, "targetId") == "tray") {
        tray = node;
        return;
    }
    for (engine::Node* child : node->getChildren()) walk(child, tray);
}

} // namespace

engine::Node* findTray(engine::Node* root) {
    engine::Node* tray = nullptr;
    if (root != nullptr) walk(root, tray);
    return tray;
}

void log(const char* line) { qvLog(QvLogLevel::Debug, "QV", "%s", line); }

// Declared noreturn in the header, so callers have no path for continuing after it; qv_assert must
// not come back.
void brokenInvariant(const char* file, int line, const char* expression) { ::qv_assert(file, line, expression); }

} // namespace extractiontool

namespace Moplin {

NQExtractionToolNode* NQExtractionToolNode::create() {
    return engine::createAutoreleased(new NQExtractionToolNode(),
                                      [](NQExtractionToolNode& node) { return node.init(); });
}

NQExtractionToolSprite* NQExtractionToolSprite::create() {
    return engine::createAutoreleased(new NQExtractionToolSprite(),
                                      [](NQExtractionToolSprite& node) { return node.init(); });
}

void registerExtractionToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
    NQExtractionToolNode::registerCcbNodeLoader(library);
    NQExtractionToolSprite::registerCcbNodeLoader(library);
}

} // namespace Moplin
