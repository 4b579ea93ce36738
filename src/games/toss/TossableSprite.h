// A sprite that can be tossed: it owns one TossingEngine and runs the
// engine's game clock and flight from a step scheduled on itself, so the
// flight follows the engine's frame clock and stops while the sprite's
// steps are paused (or while it is off the stage). GL thread.
#pragma once

#include "games/toss/TossingEngine.h"

#include <engine/Sprite.h>

#include <memory>
#include <string>

class TossableSprite : public engine::Sprite {
public:
    // An autoreleased sprite showing file; null when the image cannot be loaded.
    static TossableSprite* spriteWithFile(const std::string& file);
    // An autoreleased sprite showing texture (a whole texture); null for none.
    static TossableSprite* createWithTexture(engine::Texture* texture);

    TossableSprite();
    ~TossableSprite() override;

    virtual TossingEngine* getEngine() { return m_engine.get(); }

    void onEnter() override;

private:
    std::unique_ptr<TossingEngine> m_engine; // never null
};
