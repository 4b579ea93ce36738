// A scene that cross-fades from the running scene to a new one.
//
// Give it to Director::replaceScene. When it enters, the old scene gets
// onExitTransitionDidStart and the new one onEnter; over `duration` seconds
// (stepped by the scheduler, so it waits while the director is paused) the
// new scene fades in above the old one. At the end the old scene gets onExit
// (and cleanup), the new one onEnterTransitionDidFinish, and the director
// switches to the new scene on the next frame. A duration of 0 ends on the
// first frame after it entered.
#pragma once

#include "engine/Scene.h"

namespace engine {

class CrossFadeTransition : public Scene {
public:
    ~CrossFadeTransition() override;
    // Null when scene is null.
    static CrossFadeTransition* create(float seconds, Scene* scene);
    using Scene::init;
    bool init(float seconds, Scene* scene);

    Scene* getInScene() const { return m_in; }
    Scene* getOutScene() const { return m_out; }
    float getDuration() const { return m_duration; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    bool isFinished() const { return m_finished; }
    // The director tells it which scene it replaces, just before it enters.
    void setOutScene(Scene* scene) { assignRetained(m_out, scene); }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Canvas& canvas, const AffineTransform& parentToWorld) override;

private:
    void tick(float dt);
    void finish();

    Scene* m_in = nullptr;  // retained
    Scene* m_out = nullptr; // retained (the scene running when it entered)
    float m_duration = 0;
    float m_elapsed = 0;
    bool m_finished = false;
};

} // namespace engine
