/*
 * A node that accepts as children only sprites of the one texture it was created with. It keeps a
 * reference to that texture for as long as it lives.
 */
#include "engine/SpriteBatchNode.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteBatchNode::~SpriteBatchNode() { safeRelease(m_texture); }

// Null when the image can't be loaded.
SpriteBatchNode* SpriteBatchNode::create(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture) {
    return createAutoreleased(new SpriteBatchNode, [&](SpriteBatchNode& b) { return b.initWithTexture(texture); });
}

bool SpriteBatchNode::initWithTexture(Texture* texture) {
    if (!texture) {
        Log::write("SpriteBatchNode: no texture");
        return false;
    }
    assignRetained(m_texture, texture);
    return true;
}

// Textures are compared by address, so an equal image loaded as another texture is refused. A null
// child or a node that is not a sprite fails the cast and is refused too; a refused child is
// logged and not added.
void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite || sprite->getTexture() != m_texture) {
        Log::write("SpriteBatchNode::addChild: only sprites of the batch's texture can be added");
        return;
    }
    Node::addChild(child, zOrder, tag);
}

} // namespace engine
