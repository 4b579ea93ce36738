// PNG and JPEG files, from memory; what reads is drawn as a texture.
#include "EngineFuzzSupport.h"

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

// Decodes the input as an image, makes a texture of it and plays a sprite showing it, each step
// only if the one before succeeded.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::engineSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Image image;
    if (image.initWithImageData(data, size)) {
        auto* texture = new engine::Texture;
        // Hands the new reference to the pool, so a failed initWithImage needs no release.
        texture->autorelease();
        if (texture->initWithImage(&image)) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
            sprite->setPosition(5, 5);
            fuzzsupport::playAndDraw(sprite);
        }
    }
    fuzzsupport::engineEndOfInput();
    return 0;
}
