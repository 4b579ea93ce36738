#include "framework/touch/NQNodeInterfaces.h"

#include <engine/Node.h>
#include <engine/layout/NQCCBAnimationManager.h>

void installDynamicPointSource() {
    // The engine's reset clears the source, so every node that offers points
    // installs it again when it enters the stage; setting it is cheap.
    engine::NQCCBAnimationManager::setDynamicPointSource([](engine::Node* node, int index, engine::Point& out) {
        auto* draggable = dynamic_cast<NQDraggableNodeInterface*>(node);
        return draggable != nullptr && draggable->findDynamicPoint(index, out);
    });
}
