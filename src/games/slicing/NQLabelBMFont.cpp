/*
 * Creates an autoreleased label and sets its premultiplied blending on every entry into the scene,
 * after the base class's own onEnter.
 */
#include "games/slicing/NQLabelBMFont.h"

#include <engine/BlendFunc.h>

namespace slicing {

NQLabelBMFont* NQLabelBMFont::create() {
    auto* label = new NQLabelBMFont;
    label->init();
    label->autorelease();
    return label;
}

void NQLabelBMFont::onEnter() {
    engine::LabelBMFont::onEnter();
    setBlendFunc(engine::kBlendPremultiplied);
}

} // namespace slicing
