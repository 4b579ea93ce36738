// A fading ribbon that follows the node as it moves: every setPosition
// that moves it at least the minimum segment from the last point adds a
// point (in the parent's space); each point fades out over the fade time
// and is dropped when it is older. The ribbon is drawn as one textured
// quad per segment, stroke wide, the texture stretched across the stroke
// and along the segment, tinted with the colour and faded by the points'
// ages.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

class MotionStreak : public Node {
public:
    ~MotionStreak() override;

    // Null (with a log line) when the texture file cannot be loaded.
    static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                const std::string& textureFile);
    static MotionStreak* create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                Texture* texture);
    bool initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color, Texture* texture);

    void setPosition(const Point& position) override;
    using Node::setPosition;
    // Forgets every point.
    void reset();
    std::size_t pointCount() const { return m_points.size(); }

    Texture* getTexture() const { return m_texture; }
    void setTexture(Texture* texture);
    float getStroke() const { return m_stroke; }
    void setStroke(float stroke) { m_stroke = stroke; }
    float getFadeTime() const { return m_fade; }

    void update(float dt) override;
    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;

private:
    struct StreakPoint {
        Point at; // parent space
        float age;
    };
    std::vector<StreakPoint> m_points; // oldest first
    Texture* m_texture = nullptr;      // retained
    float m_fade = 1, m_minSegment = 1, m_stroke = 1;
};

} // namespace engine
