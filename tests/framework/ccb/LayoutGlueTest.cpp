// The layout glue as a screen uses it: a screen registers outlets and
// handlers, reads its file, and finds its nodes bound by type, its
// handlers resolved by name and its nodes' custom properties in their
// stores.
#include "../FrameworkTest.h"
#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/ccb/CcbReaders.h"
#include "framework/view/NQNode.h"

#include <engine/Log.h>
#include <engine/layout/CCBDynamicProperties.h>

namespace {

// A class whose loader keeps custom properties but which has no store.
class StorelessNode : public engine::Node,
                      public CcbNode<StorelessNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static StorelessNode* create() {
        return engine::createAutoreleased(new StorelessNode(), [](StorelessNode& n) { return n.init(); });
    }
};

class LayoutGlue : public FrameworkTest {};

TEST_F(LayoutGlue, AScreenReadsItsFileAndBindsItsOutletsByType) {
    TestScreen* screen = openScreen("screen.ccbi");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->m_box, nullptr);
    EXPECT_NE(dynamic_cast<NQNode*>(screen->m_box), nullptr);
    EXPECT_EQ(screen->m_label, nullptr) << "a sprite is not a TrueType label";
    EXPECT_NE(screen->m_plain, nullptr);
    EXPECT_EQ(screen->m_box->getParent(), screen->getView());
}

TEST_F(LayoutGlue, KnownHandlersBindAndUnknownOnesBindNothing) {
    TestScreen* screen = openScreen("screen.ccbi");
    ASSERT_NE(screen->m_play, nullptr);
    ASSERT_NE(screen->m_other, nullptr);
    screen->m_play->activate();
    EXPECT_EQ(screen->played, std::vector<engine::Object*>{screen->m_play});
    screen->m_other->activate();
    EXPECT_EQ(screen->played.size(), 1u);
    EXPECT_EQ(screen->onResolveCCBCCMenuItemSelector(screen, "onNothing"), nullptr);
    EXPECT_NE(screen->onResolveCCBCCMenuItemSelector(screen, "onPlay"), nullptr);
    // Asked for another target, the owner resolves nothing.
    EXPECT_EQ(screen->onResolveCCBCCMenuItemSelector(screen->getView(), "onPlay"), nullptr);
}

TEST_F(LayoutGlue, DuplicatesAndMissingArgumentsStop) {
    auto* screen = new TestScreen();
    engine::Node* again = nullptr;
    engine::Node node;
    EXPECT_THROW(screen->addOutlet("m_box", &again), AssertionFailed);
    EXPECT_THROW(screen->addMenuHandler("onPlay", &TestScreen::onPlay), std::logic_error);
    EXPECT_THROW(screen->onResolveCCBCCMenuItemSelector(screen, nullptr), std::logic_error);
    EXPECT_THROW(screen->onAssignCCBMemberVariable(screen, "m_box", nullptr), std::logic_error);
    EXPECT_THROW(screen->onAssignCCBMemberVariable(screen, nullptr, &node), std::logic_error);
    // Another target, or a name that is no outlet, is not taken.
    EXPECT_FALSE(screen->onAssignCCBMemberVariable(&node, "m_box", &node));
    EXPECT_FALSE(screen->onAssignCCBMemberVariable(screen, "m_nothing", &node));
    EXPECT_TRUE(screen->onAssignCCBMemberVariable(screen, "m_box", &node));
    EXPECT_EQ(screen->m_box, &node);
    screen->onEnter(); // gives back the extra reference
    screen->release();
}

TEST_F(LayoutGlue, TheFourCustomKindsReachTheStoreAndOthersTheLoader) {
    TestScreen* screen = openScreen("screen.ccbi");
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(screen->m_box);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getCCStringProperty("toolId")->text(), "soap");
    EXPECT_EQ(store->getIntProperty("count"), 3);
    EXPECT_FLOAT_EQ(store->getFloatProperty("speed"), 1.5f);
    EXPECT_TRUE(store->getBoolProperty("isToolListener"));
    // A colour and a position are not custom kinds: the loader got them with
    // their "$" and did not know them.
    EXPECT_FALSE(store->hasProperty("tint"));
    EXPECT_FALSE(store->hasProperty("spot"));
    EXPECT_TRUE(engine::Log::contains("has no property $tint"));
    EXPECT_TRUE(engine::Log::contains("has no property $spot"));
    // A plain engine loader keeps no custom properties: the engine sees it.
    EXPECT_TRUE(engine::Log::contains("has no property $ignored"));
    // Standard properties still reach the loader.
    EXPECT_EQ(screen->m_box->getTag(), 5);
}

TEST_F(LayoutGlue, ACustomPropertyOnAClassWithoutAStoreIsLoggedAndDropped) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    StorelessNode::registerCcbNodeLoader(library);
    EXPECT_EQ(StorelessNode::layoutClassName(), "StorelessNode");
    CcbSimpleReader reader(library);
    engine::Node* root = reader.getReader()->readText(
        "<layout><node class=\"StorelessNode\" id=\"r\"><prop name=\"$toolId\" type=\"string\" value=\"soap\"/>"
        "</node></layout>",
        "storeless.ccbi", nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(logged("onHandlePropT"));
    EXPECT_FALSE(engine::Log::contains("has no property $toolId"));
}

TEST_F(LayoutGlue, TheReadersResolveTheFileAndCheckTheirOwner) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    LayoutClasses::registerAll(library);
    {
        CcbSimpleReader reader(library);
        EXPECT_THROW(reader.readNodeWithOwner("collide.ccbi", nullptr), std::logic_error);
        EXPECT_NE(reader.readNode("collide.ccbi"), nullptr);
        EXPECT_GE(reader.getAnimationManager()->getSequenceId("spin"), 0);
        EXPECT_EQ(reader.readNode("missing.ccbi"), nullptr);
    }
    CcbCompoundReader reader(library);
    EXPECT_NE(reader.readNodeWithOwner("collide.ccbi", nullptr, false, false), nullptr);
    ASSERT_NE(reader.getAnimationManager(), nullptr);
    EXPECT_GE(reader.getAnimationManager()->getSequenceId("fade"), 0);
    using PlainNode = CcbNode<NQNode, engine::NodeLoader>;
    EXPECT_THROW(PlainNode::registerCcbNodeLoader(nullptr), AssertionFailed);
}

TEST_F(LayoutGlue, TheRegistrationListIsOneOrderedList) {
    const std::vector<std::string> before = {"NQNode",
                                             "NQLayerView",
                                             "NQSprite",
                                             "NQMenu",
                                             "NQMenuItemImageCCB",
                                             "NQSubLayer",
                                             "NQDynamicLayer",
                                             "NQPressableNode",
                                             "NQPressableSprite",
                                             "NQMultiImagesNode",
                                             "NQDressUpNode",
                                             "NQDressUpSprite",
                                             "NQDressUpTextureSprite"};
    const std::vector<std::string> after = {
        "NQLabelTTF",         "NQLabelBMFont",  "NQPressableLayerColor", "NQDynamicPositionNode",
        "TouchTrackerSprite", "NQSpriteGroup",  "NQLayerLoader",         "NQScale9Sprite",
        "NQEditBox",          "NQMirror",       "NQRubbableNode",        "NQRubbableSprite",
        "NQLayerColor",       "NQControlButton"};
    auto joined = [](std::vector<std::string> list, const std::vector<std::string>& gift,
                     const std::vector<std::string>& rest, const std::vector<std::string>& tools) {
        list.insert(list.end(), gift.begin(), gift.end());
        list.insert(list.end(), rest.begin(), rest.end());
        list.insert(list.end(), tools.begin(), tools.end());
        return list;
    };
    // What the library's load set (the layers above plug their classes in
    // from their own sources); the reset puts it back.
    const std::vector<std::string> atLoad = LayoutClasses::registeredNames();

    // Unset hooks: no gift box, and the framework's own progress bar last.
    LayoutClasses::setGiftNodeRegistration(nullptr);
    LayoutClasses::setToolClassRegistration(nullptr, {});
    EXPECT_EQ(LayoutClasses::registeredNames(), joined(before, {}, after, {"NQProgressBar"}));
    std::vector<std::string> ran;
    LayoutClasses::setGiftNodeRegistration([&](engine::NodeLoaderLibrary*) { ran.push_back("gift"); });
    LayoutClasses::setToolClassRegistration([&](engine::NodeLoaderLibrary*) { ran.push_back("tools"); },
                                            {"NQBasicToolNode", "NQProgressBar"});
    EXPECT_EQ(LayoutClasses::registeredNames(),
              joined(before, {"GiftNode"}, after, {"NQBasicToolNode", "NQProgressBar"}));
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::create();
    LayoutClasses::registerAll(library);
    EXPECT_EQ(ran, (std::vector<std::string>{"gift", "tools"}));
    EXPECT_NE(library->getNodeLoader("NQLayerView"), nullptr);

    LayoutClasses::resetForTests();
    EXPECT_EQ(LayoutClasses::registeredNames(), atLoad);
    ran.clear();
    LayoutClasses::registerAll(engine::NodeLoaderLibrary::create());
    EXPECT_TRUE(ran.empty());
}

TEST_F(LayoutGlue, ScreensRegisterTheListThroughTheSeamItFillsAtLoad) {
    // As the library loaded: the list's own registration, so a screen's
    // library knows every class of the list.
    ScreenSeams& seams = ScreenSeams::instance();
    ASSERT_TRUE(seams.registerLayoutClasses);
    TestScreen* screen = openScreen("screen.ccbi");
    ASSERT_NE(screen, nullptr);
    for (const std::string& name : LayoutClasses::registeredNames()) {
        EXPECT_NE(screen->getLibrary()->getNodeLoader(name), nullptr) << name;
    }

    // The controller goes through the seam for every layout it reads.
    int calls = 0;
    seams.registerLayoutClasses = [&calls](engine::NodeLoaderLibrary* library) {
        ++calls;
        LayoutClasses::registerAll(library);
    };
    ASSERT_NE(openScreen("screen.ccbi"), nullptr);
    EXPECT_EQ(calls, 1);

    // The reset puts back what the load left, not an empty seam.
    ScreenSeams::resetForTests();
    ASSERT_NE(openScreen("screen.ccbi"), nullptr);
    EXPECT_EQ(calls, 1);
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::create();
    ASSERT_TRUE(seams.registerLayoutClasses);
    seams.registerLayoutClasses(library);
    EXPECT_NE(library->getNodeLoader("NQSubLayer"), nullptr);

    // A library built without its list cannot read a screen.
    seams.registerLayoutClasses = nullptr;
    auto* orphan = new TestScreen();
    EXPECT_THROW(orphan->initWithCcbNamed("screen.ccbi"), AssertionFailed);
    orphan->onEnter(); // gives back the extra reference
    orphan->release();
}

} // namespace
