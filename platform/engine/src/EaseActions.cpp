/*
 * Bends the progress of an inner interval action. The functions in the ease namespace map a
 * progress to a new one, the small classes pick a function and its parameter, and
 * EaseAction::update() passes the result on. The wrapper takes its duration from the inner action,
 * which it retains, starts and stops along with itself.
 */
#include "engine/EaseActions.h"

#include "engine/Log.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
} // namespace

namespace ease {

float in(float t, float rate) { return std::pow(t, rate); }

// Undoes in() for the same rate: at rate 2, in(0.5) is 0.25 and out(0.25) is 0.5.
float out(float t, float rate) { return std::pow(t, 1 / rate); }

// Two mirrored halves that meet at 0.5. At rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}

// Leaves the 0 to 1 range on purpose: t = 0.5 gives about -0.088, a swing backwards before the
// move. backOut() mirrors it and gives about 1.088 there, so inner actions must accept such
// values.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float backOut(float t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float elasticOut(float t, float period) {
    // The ends are fixed because the swing has only shrunk to 1/1024 by t = 1, not to zero. The
    // shift by a quarter period below makes the curve start from 0.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }

float sineOut(float t) { return std::sin(t * kPi / 2); }

float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

} // namespace ease

EaseAction::~EaseAction() { safeRelease(m_inner); }

bool EaseAction::init(IntervalAction* inner) {
    if (!inner) {
        Log::write("Ease: null action refused");
        return false;
    }
    assignRetained(m_inner, inner);
    return initWithDuration(inner->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void EaseAction::stop() {
    m_inner->stop();
    IntervalAction::stop();
}

// The end bypasses the curve, so rounding can't leave the inner action just short of its goal.
void EaseAction::update(float t) { m_inner->update(t >= 1 ? 1 : ease(t)); }

bool EaseRateAction::init(IntervalAction* inner, float rate) {
    m_rate = rate;
    return EaseAction::init(inner);
}

bool EaseElasticOut::init(IntervalAction* inner, float period) {
    m_period = period;
    return EaseAction::init(inner);
}

namespace {
// Reverses the inner action and wraps it in E, the ease picked by the caller. Null passes through
// when the inner action has no reverse.
template <class E> IntervalAction* reversedWith(IntervalAction* inner) {
    IntervalAction* r = inner->reverse();
    return r ? E::create(r) : nullptr;
}
template <class E> IntervalAction* reversedWith(IntervalAction* inner, float param) {
    IntervalAction* r = inner->reverse();
    return r ? E::create(r, param) : nullptr;
}
} // namespace

float EaseIn::ease(float t) const { return ease::in(t, m_rate); }
float EaseOut::ease(float t) const { return ease::out(t, m_rate); }
float EaseInOut::ease(float t) const { return ease::inOut(t, m_rate); }
float EaseBackIn::ease(float t) const { return ease::backIn(t); }
float EaseBackOut::ease(float t) const { return ease::backOut(t); }
float EaseSineIn::ease(float t) const { return ease::sineIn(t); }
float EaseSineOut::ease(float t) const { return ease::sineOut(t); }
float EaseSineInOut::ease(float t) const { return ease::sineInOut(t); }
float EaseElasticOut::ease(float t) const { return ease::elasticOut(t, m_period); }

IntervalAction* EaseIn::reverse() const { return reversedWith<EaseOut>(m_inner, m_rate); }
IntervalAction* EaseOut::reverse() const { return reversedWith<EaseIn>(m_inner, m_rate); }
// In-out curves are symmetric about the middle, so they are their own counterpart, while in and
// out swap.
IntervalAction* EaseInOut::reverse() const { return reversedWith<EaseInOut>(m_inner, m_rate); }
IntervalAction* EaseBackIn::reverse() const { return reversedWith<EaseBackOut>(m_inner); }
IntervalAction* EaseBackOut::reverse() const { return reversedWith<EaseBackIn>(m_inner); }
IntervalAction* EaseSineIn::reverse() const { return reversedWith<EaseSineOut>(m_inner); }
IntervalAction* EaseSineOut::reverse() const { return reversedWith<EaseSineIn>(m_inner); }
IntervalAction* EaseSineInOut::reverse() const { return reversedWith<EaseSineInOut>(m_inner); }
IntervalAction* EaseElasticOut::reverse() const { return reversedWith<EaseElasticOut>(m_inner, m_period); }

} // namespace engine
