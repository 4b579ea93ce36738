// Actions on a node's opacity (0..255), colour and visibility.
#pragma once

#include "engine/Action.h"
#include "engine/Color.h"

#include <cstdint>

namespace engine {

// From the opacity at start to the given one.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity) { return makeAction<FadeTo>(seconds, opacity); }
    bool init(float seconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(m_duration, m_end); }
    FadeTo* reverse() const override;

protected:
    std::uint8_t m_end = 255;
    std::uint8_t m_start = 255;
};

// From 0 to 255 (the opacity is set to 0 when it starts).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds) { return makeAction<FadeIn>(seconds); }
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override { return create(m_duration); }
    FadeTo* reverse() const override;
};

// From 255 to 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds) { return makeAction<FadeOut>(seconds); }
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
    void startWithTarget(Node* target) override;
    FadeOut* clone() const override { return create(m_duration); }
    FadeTo* reverse() const override { return FadeIn::create(m_duration); }
};

// Adds (dr, dg, db) to the colour at start, each channel clamped to 0..255.
class TintBy : public IntervalAction {
public:
    static TintBy* create(float seconds, int dr, int dg, int db) { return makeAction<TintBy>(seconds, dr, dg, db); }
    bool init(float seconds, int dr, int dg, int db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override { return create(m_duration, m_dr, m_dg, m_db); }
    TintBy* reverse() const override { return create(m_duration, -m_dr, -m_dg, -m_db); }

protected:
    int m_dr = 0, m_dg = 0, m_db = 0;
    Color3B m_start;
};

// From the colour at start to the given one.
class TintTo : public TintBy {
public:
    static TintTo* create(float seconds, const Color3B& color) { return makeAction<TintTo>(seconds, color); }
    bool init(float seconds, const Color3B& color);
    void startWithTarget(Node* target) override;
    TintTo* clone() const override { return create(m_duration, m_end); }
    TintTo* reverse() const override;

private:
    Color3B m_end;
};

// Toggles visibility `times` times over the duration; restores the starting
// visibility when it stops.
class Blink : public IntervalAction {
public:
    static Blink* create(float seconds, unsigned times) { return makeAction<Blink>(seconds, times); }
    bool init(float seconds, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override { return create(m_duration, m_times); }
    Blink* reverse() const override { return create(m_duration, m_times); }

private:
    unsigned m_times = 1;
    bool m_wasVisible = true;
};

} // namespace engine
