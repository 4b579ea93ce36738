// The quad a sprite draws, taken from its own draw, so nodes that cut a
// sprite's picture (progress timers, nine-patches) show exactly what the
// sprite would: its frame, flips, colour and blend.
#pragma once

#include "engine/Canvas.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteQuadCapture : public Canvas {
public:
    // Runs sprite's draw with nodeToWorld; false when it draws nothing.
    bool capture(Sprite& sprite, const AffineTransform& nodeToWorld) {
        m_texture = nullptr;
        sprite.draw(*this, nodeToWorld);
        return m_texture != nullptr;
    }
    void drawTexturedQuad(const Texture& texture, const TexturedQuad& quad) override {
        m_texture = &texture;
        m_quad = quad;
    }
    const Texture* texture() const { return m_texture; }
    const TexturedQuad& quad() const { return m_quad; }

private:
    const Texture* m_texture = nullptr;
    TexturedQuad m_quad;
};

// The point at (s, t) of a quad (0..1 each, s from bl towards br, t from bl
// towards tl).
inline Point lerpQuad(const Quad& q, float s, float t) { return q.bl + (q.br - q.bl) * s + (q.tl - q.bl) * t; }

} // namespace engine
