/*
 * Creates the two node kinds of the continual tool and registers their layout loaders; the
 * dragging and consuming are done by the header's template.
 */
#include "screens/tools/NQContinualToolNode.h"

#include "core/log/qvAssert.h"
#include "framework/widgets/NQProgressBar.h"

namespace Moplin {

NQContinualToolNode* NQContinualToolNode::create() {
    return engine::createAutoreleased(new NQContinualToolNode(), [](NQContinualToolNode& node) { return node.init(); });
}

NQContinualToolSprite* NQContinualToolSprite::create() {
    return engine::createAutoreleased(new NQContinualToolSprite(),
                                      [](NQContinualToolSprite& node) { return node.init(); });
}

void registerContinualToolNodeLoaders(engine::NodeLoaderLibrary* library) {
    if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
    NQContinualToolNode::registerCcbNodeLoader(library);
    NQContinualToolSprite::registerCcbNodeLoader(library);
    // Entering a target animates the first progress bar under the tool, so layouts with such a bar
    // need this loader too.
    NQProgressBar::registerCcbNodeLoader(library);
}

} // namespace Moplin
