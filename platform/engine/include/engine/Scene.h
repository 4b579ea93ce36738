// The root of what the director shows. A scene fills the window: its
// content size is the window size in points when it is made, its anchor is
// the centre and it ignores the anchor for its position.
#pragma once

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

} // namespace engine
