#include "games/toss/TossableSprite.h"

namespace {
constexpr const char* kFlightStep = "tossFlight";
}

TossableSprite::TossableSprite() : m_engine(std::make_unique<TossingEngine>()) {}

TossableSprite::~TossableSprite() = default;

TossableSprite* TossableSprite::spriteWithFile(const std::string& file) {
    return engine::createAutoreleased(new TossableSprite(),
                                      [&](TossableSprite& sprite) { return sprite.initWithFile(file); });
}

TossableSprite* TossableSprite::createWithTexture(engine::Texture* texture) {
    if (texture == nullptr) return nullptr;
    return engine::createAutoreleased(new TossableSprite(),
                                      [&](TossableSprite& sprite) { return sprite.initWithTexture(texture); });
}

void TossableSprite::onEnter() {
    engine::Sprite::onEnter();
    // A node's steps pause off the stage; a cleanup on removal drops them,
    // so the step is taken up again at every entry.
    if (!isScheduled(kFlightStep)) {
        schedule(kFlightStep, [this](float dt) {
            m_engine->advance(dt);
            m_engine->moveAndScale();
        });
    }
}
