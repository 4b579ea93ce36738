// The root view and the node-tree helpers.
#include "../FrameworkTest.h"
#include "framework/view/NQLayerView.h"
#include "framework/view/NQNode.h"

#include <engine/GLView.h>
#include <engine/Image.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>
#include <engine/TextureCache.h>

namespace {

class RootView : public FrameworkTest {};

// A screen that claims every touch and says which one it was.
class ClaimingScreen : public TestScreen {
public:
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// The priority is 1000 - z: 1000 - 5 = 995 and 1000 - (-1) = 1001. The smaller number is served
// first, which is why the higher z order hears the touch before the lower one.
TEST_F(RootView, RootViewsRegisterAtAThousandMinusTheirZOrder) {
    ClaimingScreen* front = openScreen<ClaimingScreen>("same_music.ccbi", true, 5);
    ClaimingScreen* back = openScreen<ClaimingScreen>("same_music.ccbi", true, -1);
    EXPECT_EQ(front->getView()->getTouchPriority(), 995);
    EXPECT_EQ(back->getView()->getTouchPriority(), 1001);
    EXPECT_TRUE(engine::Director::instance().getTouchDispatcher()->isRegistered(front->getView()));
    // The one in front is served first and swallows the touch.
    engine::Touch touch(1);
    touch.setLocations(engine::Point{10, 10}, engine::Point{10, 758});
    engine::Director::instance().getTouchDispatcher()->dispatch(engine::TouchPhase::Began, {&touch});
    EXPECT_EQ(front->began, 1);
    EXPECT_EQ(back->began, 0);
}

// Ownership runs one way: the view holds the screen, and the screen merely points back at its
// view. Leaving the stage clears that pointer, while the view keeps its controller until it is
// destroyed.
TEST_F(RootView, TheViewKeepsItsControllerAndUnlinksOnExit) {
    TestScreen* screen = openScreen("same_music.ccbi");
    NQLayer* view = screen->getView();
    EXPECT_EQ(view->getViewController(), screen);
    EXPECT_EQ(screen->retainCount(), 1u) << "after onEnter only the view holds the screen";
    // Without this reference removeChild could destroy the view and the screen with it, and the
    // checks below would read dead objects.
    view->retain();
    m_scene->removeChild(view, true);
    EXPECT_EQ(screen->getView(), nullptr);
    EXPECT_EQ(view->getViewController(), screen);
    view->release(); // the view, and with it the screen, goes
}

// The tree is root -> (first -> deep, second). Tag 7 sits on deep and second, the name "header" on
// root and deep, so each search has two candidates and its answer shows the order it walks in.
TEST_F(RootView, TreeSearchesFollowChildOrder) {
    NQNode* root = NQNode::create();
    NQNode* first = NQNode::create();
    NQNode* deep = NQNode::create();
    NQNode* second = NQNode::create();
    root->addChild(first);
    first->addChild(deep);
    root->addChild(second);
    deep->setTag(7);
    second->setTag(7);
    deep->setProperty("name", "header");
    root->setProperty("name", "header");
    first->setTag(-1);

    // A direct child wins over a deeper match in an earlier child's subtree.
    EXPECT_EQ(NQLayer::getChildByTagRecursive(root, 7), second);
    // This search goes depth first: it finishes the subtree of first, and so meets deep, before it
    // looks at second. With true as the last argument hidden nodes are passed over.
    EXPECT_EQ(NQLayer::getFirstChildWithTag(root, 7, false), deep);
    deep->setVisible(false);
    EXPECT_EQ(NQLayer::getFirstChildWithTag(root, 7, true), second);
    // The tag -1 stands for "no tag", so first is not found although it was given exactly that
    // value.
    EXPECT_EQ(NQLayer::getFirstChildWithTag(root, -1, false), nullptr);
    // The start node is tested before its children, so root answers for itself; started from
    // first, which has no name, the search goes down to deep.
    EXPECT_EQ(NQLayer::getChildByProperty(root, "name", "header"), root);
    EXPECT_EQ(NQLayer::getChildByProperty(first, "name", "header"), deep);
    EXPECT_EQ(NQLayer::getChildByProperty(nullptr, "name", "header"), nullptr);
    EXPECT_TRUE(logged("node is null in getChildByProperty"));
    // Again the start node counts: root and deep make two. The array follows tree order, which
    // puts deep at index 1.
    EXPECT_EQ(NQLayer::getChildrenWithProperty(root, "name")->count(), 2u);
    EXPECT_EQ(NQLayer::getChildrenWithProperty(root, "name", "header")->objectAtIndex(1), deep);
    // The lookup begins at the node itself and then climbs: deep has its own name, second has none
    // and gets its parent's.
    EXPECT_EQ(NQLayer::getNodeForInheritedProperty(deep, "name"), deep);
    EXPECT_EQ(NQLayer::getNodeForInheritedProperty(second, "name"), root);
    // This tree was never put under a screen's view, so there is no root view to reach.
    EXPECT_EQ(NQLayer::getRootView(deep), nullptr);
    // Still hidden by the setVisible(false) above.
    EXPECT_FALSE(NQLayer::isVisibleIncludingParents(deep));
    EXPECT_TRUE(NQLayer::isVisibleIncludingParents(second));
    // The node itself is accepted as its own "parent" when the type fits. getChildrenOfType below
    // includes its start node in the same way: root, first, deep and second make 4.
    EXPECT_EQ(NQLayer::getParentOfType<NQNode>(deep), deep);
    engine::Array* nodes = engine::Array::create();
    NQLayer::getChildrenOfType<NQNode>(nodes, root);
    EXPECT_EQ(nodes->count(), 4u);
}

TEST_F(RootView, TheTextureReportGroupsBySize) {
    EXPECT_EQ(NQLayer::textureCacheStatistics(), "textureCacheStatistics: 0MB in 0 textures:\n");
    // 6 x 4 pixels at 32 bits: 8 x 4 x 4 = 128 bytes each.
    auto* image = engine::Image::createWithFile(fixtures() + "/rgba_6x4.png");
    ASSERT_NE(image, nullptr);
    engine::TextureCache::instance().addImage(image, "ui/a.png");
    engine::TextureCache::instance().addImage(image, "b.png");
    // The 128 bytes are 0.125 KB and print as 0.1KB; two of them are far below a tenth of a
    // megabyte, hence 0.0MB. The label is the last part of the key, so "ui/a.png" is listed as
    // a.png.
    EXPECT_EQ(NQLayer::textureCacheStatistics(), "textureCacheStatistics: 0MB in 2 textures:\n"
                                                 "0.0MB (2 x 0.1KB): a.png (6x4), b.png (6x4)\n");
    // Largest size first; past ten labels of one size the rest are counted.
    for (int i = 0; i < 10; ++i) engine::TextureCache::instance().addImage(image, "t" + std::to_string(i) + ".png");
    auto* wide = engine::Image::createWithFile(fixtures() + "/bar.png"); // 40 x 10: 64 x 16 x 4 bytes
    ASSERT_NE(wide, nullptr);
    engine::TextureCache::instance().addImage(wide, "bars/bar.png");
    // The wide image takes 4096 bytes, 4.0KB, and leads. The small size now has 2 + 10 = 12
    // textures: a, b and t0 to t7 fill the ten labels, t8 and t9 become "and 2 more".
    EXPECT_EQ(NQLayer::textureCacheStatistics(),
              "textureCacheStatistics: 0MB in 13 textures:\n"
              "0.0MB (1 x 4.0KB): bar.png (40x10)\n"
              "0.0MB (12 x 0.1KB): a.png (6x4), b.png (6x4), t0.png (6x4), t1.png (6x4), t2.png (6x4), "
              "t3.png (6x4), t4.png (6x4), t5.png (6x4), t6.png (6x4), t7.png (6x4) and 2 more\n");
}

// The y scale stays 2 throughout and x is adjusted to the frame: 2 at 1024 x 768, and 4 once the
// frame is twice as wide at the same height.
TEST_F(RootView, ProportionalByXUndoesTheStretch) {
    javatest::setState("ConfigurationService.orientation", "landscape");
    engine::Node* node = engine::Node::create();
    node->setScaleY(2);
    engine::Director::instance().getOpenGLView()->setFrameSize(engine::Size{1024, 768});
    HalcyraMacros::_makeNodeProportionalByX(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    engine::Director::instance().getOpenGLView()->setFrameSize(engine::Size{2048, 768});
    HalcyraMacros::_makeNodeProportionalByX(node);
    EXPECT_FLOAT_EQ(node->getScaleX(), 4);
}

// The name has to travel in the payload, but it is written into a copy. Otherwise a caller who
// reuses a dictionary would find a notificationId in it. Without a dictionary a new one is made to
// carry the name.
TEST_F(RootView, StaticNotifyLeavesItsDictionaryAlone) {
    Recorder recorder;
    recorder.listen({"hello"});
    engine::Dictionary* mine = engine::Dictionary::create();
    mine->setObject(engine::String::create("1"), "a");
    NQLayer::notify("hello", mine);
    NQLayer::notify("hello");
    ASSERT_EQ(recorder.posts.size(), 2u);
    EXPECT_FALSE(mine->hasKey("notificationId"));
    EXPECT_EQ(recorder.posts[0].second->valueForKey("a")->text(), "1");
    EXPECT_EQ(recorder.posts[1].second->valueForKey("notificationId")->text(), "hello");
}

} // namespace

namespace {

TEST_F(RootView, CopyNodeTakesTheLookAndJoinsTheParent) {
    engine::Node* parent = engine::Node::create();
    m_scene->addChild(parent);
    engine::Sprite* source = engine::Sprite::create(fixtures() + "/rgba_6x4.png");
    ASSERT_NE(source, nullptr);
    parent->addChild(source, 4);
    source->setPosition(3, 4);
    source->setRotation(30);
    source->setFlipX(true);
    source->setOpacity(100);
    source->setTag(9);
    source->setAnchorPoint(engine::Point{0, 1});
    // Starts without a picture or a parent, so both must come from copyNode.
    engine::Sprite* target = engine::Sprite::create();
    NQLayer::copyNode(source, target);
    EXPECT_EQ(target->getParent(), parent);
    EXPECT_EQ(target->getZOrder(), 4);
    EXPECT_EQ(target->getTag(), 9);
    EXPECT_FLOAT_EQ(target->getRotation(), 30);
    // Taking the texture does not undo the geometry.
    EXPECT_FLOAT_EQ(target->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(target->getAnchorPoint().y, 1);
    EXPECT_FLOAT_EQ(target->getContentSize().width, source->getContentSize().width);
    EXPECT_TRUE(target->isFlipX());
    EXPECT_EQ(target->getOpacity(), 100);
    EXPECT_EQ(target->getTexture(), source->getTexture());

    // Fading the tree in: 0 at once, then back to what each had.
    engine::Node* child = engine::Node::create();
    // Differs from the 100 of target, so the fade has to remember an opacity for each node and
    // cannot bring the tree back to one common value.
    child->setOpacity(200);
    target->addChild(child);
    NQLayer::fadeInAllChildren(target, 0.1f);
    // Two frames make 0.02 s of a 0.1 s fade, so the child must still be below its 200. The ten
    // frames that follow add 0.2 s and carry the fade past its end.
    frame(0.01f);
    frame(0.01f);
    EXPECT_LT(child->getOpacity(), 200);
    frames(10, 0.02f);
    EXPECT_EQ(child->getOpacity(), 200);
    EXPECT_EQ(target->getOpacity(), 100);
    // Sets one value on the whole tree, whatever the nodes had before.
    NQLayer::setOpacityTree(target, 7);
    EXPECT_EQ(child->getOpacity(), 7);
}

} // namespace
