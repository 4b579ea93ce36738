// Arguments of the painting screen's delayed calls: a colour with a point
// (a bucket fill waiting for its colour drop) and a lone point (particles
// waiting for the same). Engine objects, created autoreleased.
#pragma once

#include <engine/Color.h>
#include <engine/Object.h>
#include <engine/Point.h>

class ColorPoint : public engine::Object {
public:
    static ColorPoint* create(const engine::Color4B& color, const engine::Point& point) {
        auto* made = new ColorPoint(color, point);
        made->autorelease();
        return made;
    }
    const engine::Color4B& getColor() const { return m_color; }
    const engine::Point& getPoint() const { return m_point; }

private:
    ColorPoint(const engine::Color4B& color, const engine::Point& point) : m_color(color), m_point(point) {}
    engine::Color4B m_color;
    engine::Point m_point;
};

class CompatabilityPoint : public engine::Object {
public:
    static CompatabilityPoint* create(const engine::Point& point) {
        auto* made = new CompatabilityPoint(point);
        made->autorelease();
        return made;
    }
    const engine::Point& getPoint() const { return m_point; }

private:
    explicit CompatabilityPoint(const engine::Point& point) : m_point(point) {}
    engine::Point m_point;
};
