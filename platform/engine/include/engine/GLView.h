// The drawing surface: its frame size in pixels, the design resolution the
// game is laid out in, and the way touches enter the engine.
//
// The design resolution uses the exact-fit policy: the design area is
// stretched to the whole frame, each axis on its own (scaleX = frame width /
// design width, scaleY likewise). Without a design resolution the design
// area is the frame divided by the content scale factor.
#pragma once

#include "engine/Object.h"
#include "engine/Rect.h"
#include "engine/Touch.h"

#include <map>
#include <utility>
#include <vector>

namespace engine {

enum class ResolutionPolicy { ExactFit };

class GLView : public Object {
public:
    static GLView* create(const Size& frameSizeInPixels);

    // Pixels.
    const Size& getFrameSize() const { return m_frame; }
    void setFrameSize(const Size& pixels) { m_frame = pixels; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy = ResolutionPolicy::ExactFit);
    // Points; zero until set.
    const Size& getDesignResolutionSize() const { return m_design; }
    bool hasDesignResolution() const { return m_design.width > 0 && m_design.height > 0; }
    // Frame pixels per design point, each axis.
    float getScaleX() const;
    float getScaleY() const;
    // With exact fit the whole design area is visible.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const { return {0, 0}; }

    // Scissor rectangle in world points (recorded only; drawing is headless).
    void enableScissor(const Rect& rect) {
        m_scissor = rect;
        m_scissorOn = true;
    }
    void disableScissor() { m_scissorOn = false; }
    bool isScissorEnabled() const { return m_scissorOn; }
    const Rect& getScissorRect() const { return m_scissor; }

    // Touch input ----------------------------------------------------------------
    struct ViewTouch {
        int id;
        Point pixels; // frame pixels, origin top left, y down
    };
    // What the platform sends: frame pixels, y down. A began for an id that
    // is down restarts it; other phases for an id that is not down are
    // ignored.
    void handleTouches(TouchPhase phase, const std::vector<ViewTouch>& touches);
    // Test helpers: fingers given in world points (y up).
    void sendTouch(TouchPhase phase, int id, const Point& world);
    void sendTouches(TouchPhase phase, const std::vector<std::pair<int, Point>>& world);
    // Frame pixels (y down) to world points (y up) and back.
    Point viewToWorld(const Point& pixels) const;
    Point worldToView(const Point& world) const;
    std::size_t touchesDown() const { return m_touches.size(); }

    ~GLView() override;

private:
    Size m_frame;
    Size m_design;
    Rect m_scissor;
    bool m_scissorOn = false;
    std::map<int, Touch*> m_touches; // fingers down, retained
};

} // namespace engine
