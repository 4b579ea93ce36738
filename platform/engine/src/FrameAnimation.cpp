/*
 * Plays a list of sprite frames on a sprite as an interval action. Animation retains the frames
 * and holds their delay and loop count, while FrameAnimation retains one Animation and turns
 * progress into a frame index. The frame displayed before the start can be remembered and is then
 * put back by stop().
 */
#include "engine/FrameAnimation.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animation::~Animation() {
    for (SpriteFrame* f : m_frames) f->release();
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return createAutoreleased(new Animation, [&](Animation& a) { return a.init(frames, delayPerUnit, loops); });
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    // The whole list is checked before the first frame is retained, so a refused list leaves
    // nothing half added.
    for (SpriteFrame* f : frames)
        if (!f) {
            Log::write("Animation: null frame refused");
            return false;
        }
    for (SpriteFrame* f : frames) addSpriteFrame(f);
    m_delay = delayPerUnit;
    m_loops = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    m_frames.push_back(frame);
}

FrameAnimation::~FrameAnimation() {
    safeRelease(m_animation);
    safeRelease(m_original);
}

bool FrameAnimation::init(Animation* animation) {
    if (!animation) {
        Log::write("FrameAnimation: no animation");
        return false;
    }
    assignRetained(m_animation, animation);
    // The duration covers all the loops together, so progress runs from 0 to 1 once and update()
    // splits it into loops.
    return initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
}

void FrameAnimation::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // No index equals -1, so the first update sets a frame even when it is frame 0.
    m_shown = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        Log::write("FrameAnimation: the target is not a sprite");
        return;
    }
    SpriteFrame* original = m_animation->getRestoreOriginalFrame() ? sprite->displayFrame() : nullptr;
    assignRetained(m_original, original);
}

void FrameAnimation::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target); sprite && m_original) sprite->setDisplayFrame(m_original);
    safeRelease(m_original);
    m_original = nullptr;
    IntervalAction::stop();
}

void FrameAnimation::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) return;
    const float loops = static_cast<float>(std::max(1u, m_animation->getLoops()));
    // At the very end fmod would give 0 and flash the first frame, so 1 is used and the index is
    // capped at the last frame. With 4 frames, 2 loops and t = 0.625, the product 1.25 leaves
    // 0.25, which is frame 1.
    float within = t >= 1 ? 1 : std::fmod(t * loops, 1.0f);
    int index =
        std::min(static_cast<int>(frames.size()) - 1, static_cast<int>(within * static_cast<float>(frames.size())));
    if (index != m_shown) {
        sprite->setDisplayFrame(frames[static_cast<std::size_t>(index)]);
        m_shown = index;
    }
}

// The new Animation retains the same frame objects in the opposite order; the source animation is
// not changed.
FrameAnimation* FrameAnimation::reverse() const {
    std::vector<SpriteFrame*> frames(m_animation->getFrames().rbegin(), m_animation->getFrames().rend());
    Animation* a = Animation::create(frames, m_animation->getDelayPerUnit(), m_animation->getLoops());
    a->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(a);
}

} // namespace engine
