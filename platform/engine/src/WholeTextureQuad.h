// Internal: how particles and streak segments draw one quad: the whole
// texture upright over the corners (its top row along the top edge), or a
// solid quad of the colour when there is no texture.
#pragma once

#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace engine {

inline void drawWholeTextureOrSolid(Canvas& canvas, const Texture* texture, const Quad& corners, const Color4B& color,
                                    const BlendFunc& blend) {
    if (!texture) {
        const Color4B colors[4] = {color, color, color, color};
        canvas.drawSolidQuad(corners, colors, blend);
        return;
    }
    const float w = float(texture->getPixelsWide()), h = float(texture->getPixelsHigh());
    TexturedQuad q;
    q.corners = corners;
    q.texels = Quad{{0, h}, {w, h}, {0, 0}, {w, 0}};
    q.color = color;
    q.blend = blend;
    canvas.drawTexturedQuad(*texture, q);
}

} // namespace engine
