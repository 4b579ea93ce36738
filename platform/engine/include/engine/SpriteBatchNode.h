// A node that groups sprites sharing one texture. Headless, it only keeps
// the texture and refuses children that show another one; the children draw
// themselves as usual.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

class Texture;

class SpriteBatchNode : public Node {
public:
    ~SpriteBatchNode() override;
    static SpriteBatchNode* create(const std::string& file);
    static SpriteBatchNode* createWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture);

    Texture* getTexture() const { return m_texture; }
    // Only sprites of this texture are accepted; others are refused with a
    // log line.
    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;

private:
    Texture* m_texture = nullptr; // retained
};

} // namespace engine
