// Eases: wrap an interval action and reshape its progress curve. Each ease
// also exists as a plain function of t (0..1) for direct use.
#pragma once

#include "engine/Action.h"

namespace engine {

namespace ease {
// The curve takes t from 0 to 1 and keeps both ends in place for a positive rate. At rate 2, t =
// 0.5 gives 0.25, so the action starts slowly.
float in(float t, float rate);    // t^rate
// The inverse of in() for the same rate: at rate 2, 0.25 gives 0.5. A rate of 0 has no usable
// exponent here.
float out(float t, float rate);   // t^(1/rate)
float inOut(float t, float rate); // t^rate on the first half, mirrored on the second
float backIn(float t);            // pulls back a little before going
float backOut(float t);           // overshoots a little, then settles
float elasticOut(float t, float period = 0.3f);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
} // namespace ease

// An ease is itself an interval action, so it can stand wherever one is expected, including inside
// another ease. Subclasses supply the curve through ease().
class EaseAction : public IntervalAction {
public:
    ~EaseAction() override;
    bool init(IntervalAction* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    IntervalAction* getInnerAction() const { return m_inner; }

protected:
    // The result may leave 0..1, since the back and elastic curves overshoot, so an inner action
    // must cope with progress below 0 or above 1.
    virtual float ease(float t) const = 0;
    // Null until init() sets it. The clone() of each ease below dereferences it unchecked, so
    // clone only an initialised ease.
    IntervalAction* m_inner = nullptr; // retained
};

// The rate eases.
class EaseRateAction : public EaseAction {
public:
    // Hides the one-argument init() of EaseAction, so a rate ease cannot be set up by that name
    // without a rate.
    bool init(IntervalAction* inner, float rate);
    float getRate() const { return m_rate; }

protected:
    float m_rate = 2;
};

// Declares reverse() and ease() without bodies, so each name passed in needs both defined in a
// source file. clone() copies the inner action too, because one action object cannot serve two
// running eases. reverse() returns the base type, which leaves it free to give a different ease
// class.
#define ENGINE_RATE_EASE(Name)                                                                                         \
    class Name : public EaseRateAction {                                                                               \
    public:                                                                                                            \
        static Name* create(IntervalAction* inner, float rate) { return makeAction<Name>(inner, rate); }               \
        Name* clone() const override { return create(m_inner->clone(), m_rate); }                                      \
        IntervalAction* reverse() const override;                                                                      \
                                                                                                                       \
    protected:                                                                                                         \
        float ease(float t) const override;                                                                            \
    };

#define ENGINE_PLAIN_EASE(Name)                                                                                        \
    class Name : public EaseAction {                                                                                   \
    public:                                                                                                            \
        static Name* create(IntervalAction* inner) { return makeAction<Name>(inner); }                                 \
        Name* clone() const override { return create(m_inner->clone()); }                                              \
        IntervalAction* reverse() const override;                                                                      \
                                                                                                                       \
    protected:                                                                                                         \
        float ease(float t) const override;                                                                            \
    };

// The macro body ends in its own semicolon, so none follows these uses.
ENGINE_RATE_EASE(EaseIn)
ENGINE_RATE_EASE(EaseOut)
ENGINE_RATE_EASE(EaseInOut)
ENGINE_PLAIN_EASE(EaseBackIn)
ENGINE_PLAIN_EASE(EaseBackOut)
ENGINE_PLAIN_EASE(EaseSineIn)
ENGINE_PLAIN_EASE(EaseSineOut)
ENGINE_PLAIN_EASE(EaseSineInOut)

#undef ENGINE_RATE_EASE
#undef ENGINE_PLAIN_EASE

class EaseElasticOut : public EaseAction {
public:
    // The 0.3 default is repeated in ease::elasticOut and m_period; change them together.
    static EaseElasticOut* create(IntervalAction* inner, float period = 0.3f) {
        return makeAction<EaseElasticOut>(inner, period);
    }
    bool init(IntervalAction* inner, float period);
    // Passing m_period on matters: without it the copy would silently fall back to 0.3.
    EaseElasticOut* clone() const override { return create(m_inner->clone(), m_period); }
    IntervalAction* reverse() const override;

protected:
    float ease(float t) const override;

private:
    float m_period = 0.3f;
};

} // namespace engine
