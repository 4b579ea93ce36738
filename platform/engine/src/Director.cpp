/*
 * Owns the scene stack, the view and the managers, and drives each frame. Calls that change the
 * scene only edit m_stack and record m_next; mainLoop() carries out the switch at the start of its
 * next animated frame, so a scene is never swapped in the middle of its own update. A frame runs
 * the queued hooks, then the scene switch, finished texture loads, scheduler, actions and drawing,
 * and finally drains the autorelease pool. The stack, m_next and m_running each hold a reference
 * of their own.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Canvas.h"
#include "engine/CrossFadeTransition.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {
Director* g_instance = nullptr;
} // namespace

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()), m_actionManager(std::make_unique<ActionManager>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()) {}

Director& Director::instance() {
    if (!g_instance) g_instance = new Director; // never destroyed: nodes may outlive static destruction
    return *g_instance;
}

void Director::resetForTests() {
    Director& d = instance();
    // Runs first, while the old scheduler, action manager and touch dispatcher still exist for the
    // scenes to sign off from.
    d.endAllScenes();
    // Replaced, not cleared: whatever the old ones still release finds the
    // new ones in place.
    d.m_actionManager.reset(new ActionManager);
    d.m_scheduler.reset(new Scheduler);
    d.m_touchDispatcher.reset(new TouchDispatcher);
    d.m_contentScale = 1;
    d.m_paused = false;
    d.m_animating = true;
    d.m_inFrame = false;
    d.m_animationInterval = 1.0 / 60;
    d.m_totalTime = 0;
    d.m_frameEndTime = 0;
    d.m_canvas = nullptr;
    d.m_pauseHooks.clear();
    {
        std::lock_guard<std::mutex> lock(d.m_frameHooksMutex);
        d.m_frameHooks.clear();
    }
    d.m_displayStats = false;
    d.m_depthTest = false;
    d.m_projection = Projection::TwoD;
    d.m_drawingResets = 0;
    GLView* view = GLView::create(Size{1024, 768});
    view->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    d.setOpenGLView(view);
}

void Director::endAllScenes() {
    if (m_running) {
        Scene* old = m_running;
        // Cleared before the scene is told, so code run by its exit no longer finds it as the
        // running one.
        m_running = nullptr;
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
    }
    safeRelease(m_next);
    m_next = nullptr;
    // Scenes still on the stack are only released; exit and cleanup go to the running scene alone.
    std::vector<Scene*> stack;
    stack.swap(m_stack);
    for (Scene* s : stack) s->release();
}

// View and sizes ----------------------------------------------------------------------

void Director::setOpenGLView(GLView* view) { assignRetained(m_view, view); }

Size Director::getWinSize() const { return m_view ? m_view->getVisibleSize() : Size{}; }

Size Director::getWinSizeInPixels() const { return getWinSize() * m_contentScale; }

Size Director::getVisibleSize() const { return getWinSize(); }

Point Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Point{}; }

void Director::setContentScaleFactor(float factor) {
    // Written as a negated test so that NaN is refused along with zero and negative factors.
    if (!(factor > 0)) {
        Log::format("Director: content scale factor %g refused", double(factor));
        return;
    }
    m_contentScale = factor;
}

// Flips the y axis: with a height of 768, y = 100 becomes 668. The same formula leads back, so
// convertToUI() undoes it.
Point Director::convertToGL(const Point& view) const { return {view.x, getWinSize().height - view.y}; }

Point Director::convertToUI(const Point& world) const { return {world.x, getWinSize().height - world.y}; }

// Scenes --------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        Log::write("Director::runWithScene: null scene refused");
        return;
    }
    // The stack is tested too, because a scene pushed in this frame is not in m_running until the
    // next switch.
    if (!m_stack.empty() || m_running) {
        Log::write("Director::runWithScene: a scene is already running; use replaceScene");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        Log::write("Director::replaceScene: null scene refused");
        return;
    }
    if (m_stack.empty()) {
        pushScene(scene);
        return;
    }
    // Retained before the top is released, in case the top is replaced by itself.
    scene->retain();
    m_stack.back()->release();
    m_stack.back() = scene;
    assignRetained(m_next, scene);
    m_cleanupOld = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        Log::write("Director::pushScene: null scene refused");
        return;
    }
    scene->retain();
    m_stack.push_back(scene);
    assignRetained(m_next, scene);
    // The covered scene stays on the stack to be shown again, so it must exit without cleanup.
    // Replacing and popping drop it for good and ask for the cleanup.
    m_cleanupOld = false;
}

void Director::popScene() {
    if (m_stack.size() <= 1) {
        Log::write("Director::popScene: no scene below the running one");
        return;
    }
    m_stack.back()->release();
    m_stack.pop_back();
    assignRetained(m_next, m_stack.back());
    m_cleanupOld = true;
}

// Takes over the reference held by m_next. An ordinary scene enters after the old one has exited,
// while a cross fade receives the old scene and handles both itself.
void Director::switchScene() {
    Scene* next = m_next; // the reference moves to m_running
    m_next = nullptr;
    Scene* old = m_running;
    if (next == old) {
        // Nothing to switch, but the reference held by m_next has to be given back.
        next->release();
        return;
    }
    auto* transition = dynamic_cast<CrossFadeTransition*>(next);
    if (old && !transition) {
        // A transition takes the old scene off the stage itself.
        old->onExitTransitionDidStart();
        old->onExit();
        if (m_cleanupOld) old->cleanup();
    }
    if (transition) transition->setOutScene(old);
    m_running = next;
    // A scene handed over by a finished cross fade was already entered by it, and must not be
    // entered a second time.
    if (!next->isRunning()) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    // Last, as the old scene is still used above.
    if (old) old->release();
}

// The loop --------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard<std::mutex> lock(m_frameHooksMutex);
        // Swapped out under the lock and run without it, so a hook may call runOnNextFrame()
        // without a deadlock; the task it adds waits for the next round. Hooks run even when
        // animation is off.
        hooks.swap(m_frameHooks);
    }
    for (auto& hook : hooks)
        if (hook) hook();
    if (!m_animating) return;
    // Negative and NaN times count as zero.
    if (!(dt > 0)) dt = 0;
    // Known before the updates run, while m_totalTime catches up only after them. When paused both
    // stay equal.
    m_frameEndTime = m_paused ? m_totalTime : m_totalTime + static_cast<double>(dt);
    m_inFrame = true;
    ++m_frames;
    m_scheduler->beginFrame();
    m_actionManager->beginFrame();
    if (m_next) switchScene();
    TextureCache::instance().completeAsyncLoads(m_frames);
    if (!m_paused) {
        m_scheduler->update(dt);
        m_actionManager->update(dt);
        m_totalTime = m_frameEndTime;
    }
    if (m_running) {
        Canvas none;
        // Keeps the scene alive should its last other reference go during the visit.
        m_running->retain();
        m_running->visit(m_canvas ? *m_canvas : none, AffineTransform::identity());
        m_running->release();
    }
    m_scheduler->endFrame();
    m_actionManager->endFrame();
    m_inFrame = false;
    // Last, so objects autoreleased during the frame stay usable until its end.
    AutoreleasePool::current().drain();
}

void Director::pause() {
    // The exchange makes the hooks run only on the change to paused; a second pause() without a
    // resume() does nothing.
    if (m_paused.exchange(true)) return;
    auto hooks = m_pauseHooks; // a hook may remove itself
    for (auto& [owner, hook] : hooks)
        if (hook) hook();
}

void Director::resume() { m_paused = false; }

void Director::runOnNextFrame(std::function<void()> task) {
    if (!task) return;
    // The lock lets other threads queue work for the thread that runs mainLoop().
    std::lock_guard<std::mutex> lock(m_frameHooksMutex);
    m_frameHooks.push_back(std::move(task));
}

std::size_t Director::pendingFrameHooks() const {
    std::lock_guard<std::mutex> lock(m_frameHooksMutex);
    return m_frameHooks.size();
}

void Director::addPauseHook(const void* owner, std::function<void()> hook) {
    m_pauseHooks.emplace_back(owner, std::move(hook));
}

void Director::removePauseHook(const void* owner) {
    m_pauseHooks.erase(
        std::remove_if(m_pauseHooks.begin(), m_pauseHooks.end(), [&](const auto& h) { return h.first == owner; }),
        m_pauseHooks.end());
}

void Director::setGLDefaultValues() {
    m_depthTest = false;
    m_projection = Projection::TwoD;
}

void Director::restoreAfterContextLoss() {
    resetDrawingState();
    // Textures are reloaded before the notification goes out, so listeners are called after that
    // request.
    TextureCache::instance().reloadAllTextures();
    NotificationCenter::instance().postNotification("event_come_to_foreground");
    setGLDefaultValues();
}

} // namespace engine
