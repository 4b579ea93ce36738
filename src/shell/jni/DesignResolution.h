// The design size (the engine window in points: 768 x 1024 or 1024 x 768),
// kept where Java threads may read it: the launch stores it once the window
// is set up, and the web view's questions answer from it.
#pragma once

namespace qvServices {

class DesignResolution {
public:
    // GL thread, at launch. Points.
    static void remember(float width, float height);
    // Any thread. Points; 0 before the launch stored them.
    static float width();
    static float height();
    // Back to 0 x 0. Tests.
    static void resetForTests() { remember(0.0f, 0.0f); }
};

} // namespace qvServices
