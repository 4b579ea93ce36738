// Bitmap fonts (.fnt text): read by file beside a copy of the engine
// fixtures' page image, then a label of some of its characters drawn.
#include "EngineFuzzSupport.h"

#include "engine/BitmapFont.h"
#include "engine/LabelBMFont.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::engineSetUp();
    std::ifstream page(fuzzsupport::treeFile("tests/engine/fixtures/text/tiny_font.png"), std::ios::binary);
    std::ofstream(fuzzsupport::scratch() + "/tiny_font.png", std::ios::binary) << page.rdbuf();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzsupport::writeScratch("font.fnt", data, size);
    engine::BitmapFont::purgeCache(); // the same file name holds another font each time
    if (engine::LabelBMFont* label = engine::LabelBMFont::create("AB A\nB?~ \xC3\xA9", path)) {
        label->setPosition(3, 4);
        fuzzsupport::playAndDraw(label);
    }
    fuzzsupport::engineEndOfInput();
    return 0;
}
