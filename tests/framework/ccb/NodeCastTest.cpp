// The cached cross-casts answer as dynamic_cast does, on the first call for a
// type and on later ones, for nodes whose store is a secondary base, for nodes
// without one and for a pointer to a node that is not at the start of its
// object.
#include "../FrameworkTest.h"
#include "framework/ccb/NodeCast.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"

#include <engine/Sprite.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <vector>

namespace {

struct Mixin {
    virtual ~Mixin() = default;
    int padding = 0;
};

// The node part sits after another base: its pointer is not the object's.
class NodeAfterAMixin : public Mixin, public engine::Node, public engine::CCBDynamicProperties {};

class NodeCast : public FrameworkTest {};

template <class To> void expectSameAsDynamicCast(engine::Node* node) {
    const engine::Node* constNode = node;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first call" : "from the table");
        EXPECT_EQ(nodecast::cast<To>(node), dynamic_cast<To*>(node));
        EXPECT_EQ(nodecast::cast<const To>(constNode), dynamic_cast<const To*>(constNode));
    }
}

TEST_F(NodeCast, AnswersAsDynamicCast) {
    auto* mixed = new NodeAfterAMixin();
    mixed->autorelease();
    std::vector<engine::Node*> nodes = {NQNode::create(),       NQSprite::create(),       NQLayer::create(),
                                        engine::Node::create(), engine::Sprite::create(), mixed};
    for (engine::Node* node : nodes) {
        ASSERT_NE(node, nullptr);
        SCOPED_TRACE(typeid(*node).name());
        expectSameAsDynamicCast<engine::CCBDynamicProperties>(node);
        expectSameAsDynamicCast<NQLayer>(node);
        expectSameAsDynamicCast<engine::Sprite>(node);
        expectSameAsDynamicCast<Mixin>(node);
    }
    EXPECT_NE(nodecast::cast<engine::CCBDynamicProperties>(static_cast<engine::Node*>(mixed)), nullptr);
    EXPECT_EQ(nodecast::cast<engine::CCBDynamicProperties>(static_cast<engine::Node*>(nullptr)), nullptr);
}

} // namespace
