// One sprite for a whole category of wearable items: the index chosen in the
// category picks its picture. From "textureFileTemplate" (hat_1.png) and the
// selected index 4 it shows hat_4.png. The chosen index is stored under the
// tool identifier + ".TextureIndex" (1 when nothing is stored; in tutorial
// mode in the named variable "tutorial." + that key) and shown at the next
// entry. Choosing the index that is stored takes the sprite off, choosing
// another puts it on with that picture.
//
// A template without "." or "_", or a picture that is missing or cannot be
// read, is a content error: it is logged and the sprite keeps the picture it
// shows. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/dressup/NQDressUpNode.h"

#include <engine/Sprite.h>
#include <engine/layout/NodeLoader.h>

#include <string>

class NQDressUpTextureSprite
    : public NQDressUpNodeT<engine::Sprite>,
      public CcbNode<NQDressUpTextureSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>> {
public:
    static NQDressUpTextureSprite* create();
    ~NQDressUpTextureSprite() override;

    // Shows the stored index's picture when visible; it does not hide itself
    // from the stored state.
    void onEnter() override;

    void saveToUserData() override;
    void changeVisible(bool visible) override;
    bool getNextVisibleState(int index) override;
    // The stored texture index (1 when unset or empty).
    int getIndex() override;
    // The selected index under the tool identifier + ".TextureIndex", when it
    // differs from what is stored.
    virtual void saveIndexToUserData();

    // The resolved path of the selected index's picture; empty (logged) when
    // the template is missing or unusable or the file is not found.
    std::string getTextureFileName();
};
