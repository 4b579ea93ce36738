/*
 * Fades an incoming scene in over the outgoing one, acting as the running scene meanwhile.
 * Scheduled ticks add up the time until finish() passes the incoming scene to the director. Both
 * scenes get their enter, exit and cleanup calls from here during the fade, and m_finished records
 * that the closing calls have been made.
 */
#include "engine/CrossFadeTransition.h"

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

CrossFadeTransition::~CrossFadeTransition() {
    safeRelease(m_in);
    safeRelease(m_out);
}

CrossFadeTransition* CrossFadeTransition::create(float seconds, Scene* scene) {
    return createAutoreleased(new CrossFadeTransition, [&](CrossFadeTransition& t) { return t.init(seconds, scene); });
}

bool CrossFadeTransition::init(float seconds, Scene* scene) {
    if (!scene) {
        Log::write("CrossFadeTransition: no scene to show");
        return false;
    }
    Scene::init();
    assignRetained(m_in, scene);
    m_duration = std::max(0.0f, seconds);
    return true;
}

float CrossFadeTransition::getProgress() const {
    if (m_finished) return 1;
    // A fade of 2 seconds with 0.5 elapsed gives 0.25. A zero-length one gives 0 until the first
    // tick finishes it.
    return m_duration > 0 ? std::min(1.0f, m_elapsed / m_duration) : 0;
}

void CrossFadeTransition::onEnter() {
    Scene::onEnter();
    if (m_out) m_out->onExitTransitionDidStart();
    m_in->onEnter();
    schedule(
        "crossFade", [this](float dt) { tick(dt); }, 0);
}

void CrossFadeTransition::tick(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= m_duration) finish();
}

void CrossFadeTransition::finish() {
    if (m_finished) return;
    // Set before anyone is told, so a nested call returns at once and the later onExit() and
    // cleanup() leave both scenes alone.
    m_finished = true;
    unschedule("crossFade");
    retain(); // the director may drop us while the scenes are told
    if (m_out) {
        m_out->onExit();
        m_out->cleanup();
    }
    m_in->onEnterTransitionDidFinish();
    Director::instance().replaceScene(m_in);
    release();
}

void CrossFadeTransition::onExit() {
    // The scenes have been told already when it finished; a transition
    // ended early (replaced meanwhile) takes both off the stage.
    if (!m_finished) {
        if (m_out) m_out->onExit();
        if (m_in->isRunning()) m_in->onExit();
    }
    Scene::onExit();
}

void CrossFadeTransition::cleanup() {
    if (!m_finished) {
        if (m_out) m_out->cleanup();
        m_in->cleanup();
    }
    Scene::cleanup();
}

void CrossFadeTransition::visit(Canvas& canvas, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    // The old scene is drawn at full opacity and only the new one is faded, so the new one
    // gradually covers it.
    if (m_out) m_out->visit(canvas, parentToWorld);
    canvas.pushGroupOpacity(getProgress());
    m_in->visit(canvas, parentToWorld);
    canvas.popGroupOpacity();
}

} // namespace engine
