// Frame-by-frame animation of a sprite.
//
// An Animation is a list of sprite frames, each shown for delayPerUnit
// seconds, played `loops` times. FrameAnimation runs one on a Sprite
// target; with restoreOriginalFrame the sprite gets back the frame it had
// when the action started once it stops.
#pragma once

#include "engine/Action.h"

#include <vector>

namespace engine {

class SpriteFrame;

class Animation : public Object {
public:
    ~Animation() override;
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    void addSpriteFrame(SpriteFrame* frame);
    // Transient: invalidated by addSpriteFrame.
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delay; }
    void setDelayPerUnit(float seconds) { m_delay = seconds; }
    unsigned getLoops() const { return m_loops; }
    void setLoops(unsigned loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restore; }
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    // Seconds of one loop.
    float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    std::vector<SpriteFrame*> m_frames; // retained
    float m_delay = 0;
    unsigned m_loops = 1;
    bool m_restore = false;
};

class FrameAnimation : public IntervalAction {
public:
    ~FrameAnimation() override;
    static FrameAnimation* create(Animation* animation) { return makeAction<FrameAnimation>(animation); }
    bool init(Animation* animation);
    // A target that is not a Sprite is left alone (with a log line).
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FrameAnimation* clone() const override { return create(m_animation); }
    // The frames in reverse order.
    FrameAnimation* reverse() const override;
    Animation* getAnimation() const { return m_animation; }

private:
    Animation* m_animation = nullptr;  // retained
    SpriteFrame* m_original = nullptr; // retained while running
    int m_shown = -1;
};

} // namespace engine
