// The slicing game's own bitmap-font label (layout class "NQLabelBMFont" in
// the game's loader library, not the framework's label): an engine label
// that draws with premultiplied blending once it is in the scene.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/LabelBMFont.h>
#include <engine/layout/NodeLoader.h>

namespace slicing {

class NQLabelBMFont : public engine::LabelBMFont, public CcbNode<NQLabelBMFont, engine::LabelBMFontLoader> {
public:
    static NQLabelBMFont* create();
    void onEnter() override;
};

using NQLabelBMFontLoader = NQLabelBMFont::Loader;

} // namespace slicing
