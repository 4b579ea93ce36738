/*
 * Builds actions out of other actions. Sequence, Spawn and Repeat are interval actions: update()
 * gets a progress from 0 to 1, which they turn into a progress for each child. RepeatForever and
 * Speed have no such progress and pass frame times on through step(). Children are retained while
 * the composite holds them, and a null child makes init() fail. A child may stop the whole
 * composite from inside its own update, so m_target is tested again after such calls.
 */
#include "engine/CompositeActions.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Looks for nulls before touching anything, so a refused list leaves no reference taken. The out
// list must be empty on entry, because its old content is overwritten without a release.
bool retainAll(const std::vector<FiniteTimeAction*>& in, std::vector<FiniteTimeAction*>& out, const char* who) {
    for (FiniteTimeAction* a : in)
        if (!a) {
            Log::format("%s: null action refused", who);
            return false;
        }
    out = in;
    for (FiniteTimeAction* a : out) a->retain();
    return true;
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

std::vector<FiniteTimeAction*> clones(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : actions) out.push_back(a->clone());
    return out;
}

} // namespace

// Sequence ------------------------------------------------------------------------------

Sequence::~Sequence() { releaseAll(m_actions); }

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return makeAction<Sequence>(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return makeAction<Sequence>(actions); }

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!retainAll(actions, m_actions, "Sequence")) return false;
    float total = 0;
    for (FiniteTimeAction* a : m_actions) total += a->getDuration();
    return initWithDuration(total);
}

// No child is started here. update() starts each one when its turn comes, so a child that reads
// the target at its start sees what the earlier ones left.
void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped in update(), later ones
    // have not been started.
    if (m_current < m_actions.size() && m_currentStarted) m_actions[m_current]->stop();
    m_currentStarted = false;
    IntervalAction::stop();
}

// Works through as many children as the elapsed time covers. With durations 1 and 3 and t = 0.5,
// now is 2: the first child gets update(1) and is stopped, then the second starts and gets (2 - 1)
// / 3. A long frame thus skips no child.
void Sequence::update(float t) {
    // The end is judged by t and not by now, since rounding in the summed durations could leave
    // now just short of the last child's end.
    const bool finishing = t >= 1;
    const float now = t * m_duration;
    float start = 0;
    for (std::size_t i = 0; i < m_current; ++i) start += m_actions[i]->getDuration();
    while (m_current < m_actions.size()) {
        FiniteTimeAction* a = m_actions[m_current];
        const float d = a->getDuration();
        if (!m_currentStarted) {
            a->startWithTarget(m_target);
            m_currentStarted = true;
        }
        if (!finishing && now < start + d) {
            a->update(d > 0 ? (now - start) / d : 1);
            return;
        }
        a->update(1);
        if (!m_target) return; // stopped from inside the action
        a->stop();
        // Cleared together with the step to the next child, so that a later stop() doesn't stop
        // the finished one twice.
        m_currentStarted = false;
        ++m_current;
        start += d;
    }
}

Sequence* Sequence::clone() const { return create(clones(m_actions)); }

// Reverses each child and also their order. One child that can't be reversed makes the whole
// result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// Spawn ---------------------------------------------------------------------------------------

Spawn::~Spawn() { releaseAll(m_actions); }

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return makeAction<Spawn>(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return makeAction<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    if (!retainAll(actions, m_actions, "Spawn")) return false;
    float longest = 0;
    for (FiniteTimeAction* a : m_actions) longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

// Unlike in Sequence, all children start at once and keep running until stop(), even those that
// reach their end early.
void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (FiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (FiniteTimeAction* a : m_actions) a->stop();
    IntervalAction::stop();
}

void Spawn::update(float t) {
    for (FiniteTimeAction* a : m_actions) {
        float d = a->getDuration();
        // With children of 1 and 4 seconds the spawn lasts 4. At t = 0.5 the short child would get
        // 2 and is held at 1, while the long one gets 0.5. Zero-length children get 1 straight
        // away.
        a->update(d > 0 && t < 1 ? std::min(1.0f, t * m_duration / d) : 1);
        if (!m_target) return;
    }
}

Spawn* Spawn::clone() const { return create(clones(m_actions)); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : m_actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

// Repeat ------------------------------------------------------------------------------------------

Repeat::~Repeat() { safeRelease(m_inner); }

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        Log::write("Repeat: null action refused");
        return false;
    }
    assignRetained(m_inner, action);
    m_times = times;
    // Zero times gives a zero duration, and update() then never starts the inner action.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_done = 0;
    m_innerStarted = false;
}

void Repeat::stop() {
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    IntervalAction::stop();
}

// Splits the progress into whole rounds and a rest. With 3 times and t = 0.5, loops is 1.5: round
// 0 is finished with update(1) and stopped, then round 1 starts and gets 0.5.
void Repeat::update(float t) {
    const float loops = t * static_cast<float>(m_times);
    while (m_done < m_times) {
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        // The test of t lets the final update close every remaining round, whatever the rounding
        // of loops.
        if (t < 1 && loops < static_cast<float>(m_done + 1)) {
            m_inner->update(loops - static_cast<float>(m_done));
            return;
        }
        m_inner->update(1);
        if (!m_target) return;
        m_inner->stop();
        m_innerStarted = false;
        ++m_done;
    }
}

Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

// RepeatForever ---------------------------------------------------------------------------------------

RepeatForever::~RepeatForever() { safeRelease(m_inner); }

bool RepeatForever::init(IntervalAction* action) {
    if (!action) {
        Log::write("RepeatForever: null action refused");
        return false;
    }
    assignRetained(m_inner, action);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

// Needs an inner action with an elapsed time and a duration, which is why init() takes an
// IntervalAction.
void RepeatForever::step(float dt) {
    m_inner->step(dt);
    if (!m_target || !m_inner->isDone()) return;
    // Restart, carrying the time past the end into the next round (once per
    // frame, so a zero-length action repeats once per frame).
    float over = m_inner->getElapsed() - m_inner->getDuration();
    m_inner->stop();
    m_inner->startWithTarget(m_target);
    // With a duration of 1 and 1.25 elapsed, the new round is stepped by 0.25 at once, so the
    // rhythm doesn't drift with the frame rate.
    if (over > 0 && m_inner->getDuration() > 0) m_inner->step(over);
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    IntervalAction* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

// Speed ------------------------------------------------------------------------------------------------

Speed::~Speed() { safeRelease(m_inner); }

bool Speed::init(Action* action, float rate) {
    if (!action) {
        Log::write("Speed: null action refused");
        return false;
    }
    assignRetained(m_inner, action);
    m_rate = rate;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop() {
    m_inner->stop();
    Action::stop();
}

// Scales time and not progress: at rate 2 a frame of 0.1 counts as 0.2 for the inner action, which
// alone decides when it is done.
void Speed::step(float dt) { m_inner->step(dt * m_rate); }

bool Speed::isDone() const { return m_inner->isDone(); }

Speed* Speed::clone() const { return create(m_inner->clone(), m_rate); }

Speed* Speed::reverse() const {
    Action* r = m_inner->reverse();
    return r ? create(r, m_rate) : nullptr;
}

} // namespace engine
