/*
 * Gives layouts an initialised, autoreleased colour layer, or null on failure.
 */
#include "framework/nodes/NQLayerColor.h"

NQLayerColor* NQLayerColor::create() {
    return engine::createAutoreleased(new NQLayerColor(), [](NQLayerColor& layer) { return layer.init(); });
}
