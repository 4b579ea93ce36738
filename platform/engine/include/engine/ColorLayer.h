// A layer filled with one colour (and opacity), drawn as a solid quad over
// its content size.
#pragma once

#include "engine/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    // Window-sized.
    static ColorLayer* create(const Color4B& color);
    // width, height in points.
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Canvas& canvas, const AffineTransform& nodeToWorld) override;
};

} // namespace engine
