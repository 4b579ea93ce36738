// The engine's GL view before the director has it: the renderer's native-init
// entry sizes it to the first surface and the launch hands it to the director.
#pragma once

namespace engine {
class GLView;
}

namespace qvServices {

class EngineSurface {
public:
    // Created (with a zero frame) on the first call; never null.
    static engine::GLView* view();
    // Forgets the view, so the next launch starts with a new one. Tests.
    static void resetForTests();
};

} // namespace qvServices
