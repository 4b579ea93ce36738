// The director: owns the scene stack, the scheduler, the action manager and
// the touch dispatcher, and runs the frame loop.
//
// Time moves only through mainLoop(dt): one frame is
//   1. the scene change asked for since the last frame (replace, push, pop),
//   2. textures added asynchronously before this frame are completed,
//   3. the scheduler, then the actions, stepped by dt (skipped while paused),
//   4. the visit pass over the running scene (with the canvas, if any),
//   5. the drain of the current autorelease pool.
// While the loop is stopped (stopAnimation) mainLoop does nothing but run
// the frame hooks (runOnNextFrame).
//
// Sizes: the window size in points is the design size (see GLView.h); in
// pixels it is the window size in points times the content scale factor.
#pragma once

#include "engine/Rect.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class Canvas;
class GLView;
class Scene;
class Scheduler;
class TouchDispatcher;

enum class Projection { TwoD, ThreeD };

class Director {
public:
    static Director& instance();
    // Ends the scenes, clears timers, actions and touch delegates, and
    // installs a 1024 x 768 view with a matching design resolution, content
    // scale 1, running and not paused (for tests).
    static void resetForTests();

    // Engine services -------------------------------------------------------------
    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }

    // View and sizes -------------------------------------------------------------
    // Retained.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return m_view; }
    // Points; zero without a view.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // Pixels per point (1 by default).
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return m_contentScale; }
    // World points (y up) from view points of the design area (y down), and back.
    Point convertToGL(const Point& view) const;
    Point convertToUI(const Point& world) const;

    // Scenes -----------------------------------------------------------------------
    // The first scene; it enters on the next frame. Refused when a scene
    // is already there.
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame: the old scene gets
    // onExitTransitionDidStart, onExit and cleanup, then the new one
    // onEnter and onEnterTransitionDidFinish. With a transition scene the
    // transition sends those events itself over its duration.
    void replaceScene(Scene* scene);
    // The new scene covers the running one, which exits but is kept.
    void pushScene(Scene* scene);
    // Back to the scene below (it enters again); with one scene, nothing.
    void popScene();
    Scene* getRunningScene() const { return m_running; }
    // The scene the next frame switches to, or null.
    Scene* getNextScene() const { return m_next; }
    std::size_t sceneCount() const { return m_stack.size(); }

    // The loop --------------------------------------------------------------------
    void mainLoop(float dt);
    // Timers and actions stop; frames still run and draw. Safe to query
    // from any thread.
    void pause();
    void resume();
    bool isPaused() const { return m_paused.load(); }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Seconds per frame the host aims for (recorded; the host steps time).
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    std::uint64_t getTotalFrames() const { return m_frames; }
    // Sum of the dt of the frames run while not paused.
    double getTotalTime() const { return m_totalTime; }
    // The total time the frame being run reaches (the total time between
    // frames): a timer scheduled inside a frame starts counting there.
    double getFrameEndTime() const { return m_inFrame ? m_frameEndTime : m_totalTime; }
    bool isInFrame() const { return m_inFrame; }
    // Drawing target of the visit pass; not owned, null draws nothing.
    void setCanvas(Canvas* canvas) { m_canvas = canvas; }
    Canvas* getCanvas() const { return m_canvas; }

    // Pause hooks: called (in registration order) each time pause() pauses a
    // running director, for code that must stop waiting when it does.
    void addPauseHook(const void* owner, std::function<void()> hook);
    void removePauseHook(const void* owner);

    // Frame hook: runs task once at the start of the next mainLoop call, even
    // while the director is paused or its loop is stopped (for work that must
    // not wait for a resume, such as the step that resumes it). Any thread.
    // Hooks run in posting order, before the frame's scene change; one posted
    // while hooks run waits for the following call. Cleared by resetForTests.
    void runOnNextFrame(std::function<void()> task);
    std::size_t pendingFrameHooks() const;

    // Drawing state (recorded) --------------------------------------------------------
    void setDisplayStats(bool on) { m_displayStats = on; }
    bool isDisplayStats() const { return m_displayStats; }
    void setDepthTest(bool on) { m_depthTest = on; }
    bool isDepthTest() const { return m_depthTest; }
    void setProjection(Projection p) { m_projection = p; }
    Projection getProjection() const { return m_projection; }
    // Depth test off, 2D projection, alpha blending (the engine's defaults).
    void setGLDefaultValues();
    // Counts of the restore steps run, for tests of the context-loss path.
    unsigned drawingStateResets() const { return m_drawingResets; }

    // The GL context was lost and recreated: re-initialise the drawing
    // state, reload every texture from its source, post
    // "event_come_to_foreground" (no object) on the engine's notification
    // centre, and restore the GL defaults.
    void restoreAfterContextLoss();
    void resetDrawingState() { ++m_drawingResets; }

private:
    Director();
    void switchScene();
    void endAllScenes();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    GLView* m_view = nullptr; // retained
    float m_contentScale = 1;
    std::vector<Scene*> m_stack; // retained; back() is the top
    Scene* m_running = nullptr;  // retained
    Scene* m_next = nullptr;     // retained
    bool m_cleanupOld = true;    // whether the switch cleans up the leaving scene
    std::atomic<bool> m_paused{false};
    bool m_animating = true;
    bool m_inFrame = false;
    double m_animationInterval = 1.0 / 60;
    std::uint64_t m_frames = 0;
    double m_totalTime = 0;
    double m_frameEndTime = 0;
    Canvas* m_canvas = nullptr;
    std::vector<std::pair<const void*, std::function<void()>>> m_pauseHooks;
    mutable std::mutex m_frameHooksMutex; // guards m_frameHooks only
    std::vector<std::function<void()>> m_frameHooks;
    bool m_displayStats = false;
    bool m_depthTest = false;
    Projection m_projection = Projection::TwoD;
    unsigned m_drawingResets = 0;
};

} // namespace engine
