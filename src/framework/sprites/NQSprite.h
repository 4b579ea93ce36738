// The sprite layout classes: deferred-texture sprites (NQSpriteBase) with
// layout reactions ("NQSprite"), as buttons ("NQPressableSprite") and as
// rubbable surfaces ("NQRubbableSprite"), each read by NQSpriteBaseLoader.
// They add nothing to their templates. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/nodes/NQRubbableNode.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/view/NQObserverNode.h"

#include <engine/layout/CCBDynamicProperties.h>

class NQSprite : public NQObserverNodeT<NQSpriteBase>,
                 public CcbNode<NQSprite, NQSpriteBaseLoader>,
                 public engine::CCBDynamicProperties {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static NQSprite* create();
};

class NQPressableSprite : public NQPressableNodeT<NQSpriteBase>, public CcbNode<NQPressableSprite, NQSpriteBaseLoader> {
public:
    static NQPressableSprite* create();
};

class NQRubbableSprite : public NQRubbableNodeT<NQSpriteBase>, public CcbNode<NQRubbableSprite, NQSpriteBaseLoader> {
public:
    static NQRubbableSprite* create();
};
