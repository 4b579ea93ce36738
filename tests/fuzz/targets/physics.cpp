// Physics body files (the property list beside a PhysicalSprite's image):
// a sprite is made for each of the first frame names the file lists, its
// body built in a world of the physics director; the sprites are moved,
// turned and pushed, the world stepped and the sprites drawn.
#include "FrameworkFuzzSupport.h"

#include "framework/physics/PhysicalSprite.h"

#include <engine/Dictionary.h>
#include <engine/PixelCanvas.h>
#include <engine/SpriteFrame.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

#include <vector>

namespace {

PhysicalWorld* g_world = nullptr; // retained

void setUp() {
    fuzzsupport::frameworkSetUp();
    if (g_world == nullptr) {
        g_world = new PhysicalWorld(32, 10);
        g_world->setWorldBoundaries(12, 8, 24, 16);
    }
    PhysicalWorldDirector::sharedDirector()->setWorld(g_world);
}

// The frame names the file lists, at most a few, each given a frame of the
// fixture picture so that a sprite can be made of it.
std::vector<std::string> frameNames(const std::string& path) {
    std::vector<std::string> names;
    auto* root = engine::Dictionary::createWithContentsOfFile(path);
    auto* frames = root ? dynamic_cast<engine::Dictionary*>(root->objectForKey("frames")) : nullptr;
    if (frames == nullptr) return names;
    engine::Texture* texture = engine::TextureCache::instance().addImage("icon.png");
    if (texture == nullptr) std::abort();
    for (const std::string& name : frames->allKeys()) {
        if (names.size() == 4) break;
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect{0, 0, 4, 4}), name);
        names.push_back(name);
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzzsupport::writeScratch("shapes.plist", data, size);
    engine::Node* holder = engine::Node::create();
    float step = 0;
    for (const std::string& name : frameNames(path)) {
        PhysicalSprite* sprite = PhysicalSprite::spriteWithSpriteFrameNameAndFile(name, "shapes.plist");
        if (sprite == nullptr) continue;
        holder->addChild(sprite);
        step += 1;
        sprite->setPosition(engine::Point{4 * step, 10});
        sprite->setRotation(30 * step);
        sprite->applyLinearImpulse(engine::Point{1, 0}, engine::Point{0, 50});
    }
    for (float dt : {1.0f / 60, 1.0f / 60, 0.5f}) g_world->update(dt);
    fuzzsupport::playAndDraw(holder);          // and gone with its sprites and their bodies
    engine::SpriteFrameCache::resetForTests(); // the next file names other frames
    fuzzsupport::engineEndOfInput(setUp);
    return 0;
}
