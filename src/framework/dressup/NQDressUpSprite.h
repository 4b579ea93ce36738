// A wearable item drawn as a deferred-texture sprite. Dress-up pictures are
// large and most are not worn, so the sprite is always on demand (whatever
// the read or its sub-layer asks) and never loads in the background: it
// shows the placeholder until it is drawn or put on, and putting it on loads
// its picture at once, so a worn item never shows the placeholder for a
// frame. Taking a large one off gives its picture back (NQSpriteBase).
// GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"
#include "framework/dressup/NQDressUpNode.h"
#include "framework/sprites/NQSpriteBase.h"

// The sprite loader whose sprites are on demand whatever the read says.
class NQDressUpSpriteLoader : public NQSpriteBaseLoader {
protected:
    bool isAlwaysOnDemand() const override { return true; }
};

class NQDressUpSprite : public NQDressUpNodeT<NQSpriteBase>, public CcbNode<NQDressUpSprite, NQDressUpSpriteLoader> {
public:
    static NQDressUpSprite* create();
    ~NQDressUpSprite() override;

    // Through NQSpriteBase's setter; shown and not loaded: loaded now.
    void changeVisible(bool visible) override;
    // Always false: a worn item must not wait for a background load.
    void setAsyncLoad(bool async) override;
};
