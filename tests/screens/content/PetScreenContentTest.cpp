// The sample content of the pet screen, read by the framework's own screen
// controller from content/: the screen layout binds every outlet with a node
// of the kind the pet screen expects, each room's background, foreground and
// tool bar is the sub-layer named after the room with the tools, targets and
// buttons the screen and the host name, each visual state carries the pet's
// spots, the home dialog opens and closes by its notifications, and every
// handler and timeline a layout names exists.
#include "JvmHarness.h"
#include "core/log/qvLog.h"
#include "framework/FakeGameCharacter.h"
#include "framework/labels/NQLabelBMFont.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/sublayers/NQLayerLoader.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/view/NQViewController.h"
#include "framework/widgets/NQProgressBar.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/nodes/GiftNode.h"
#include "screens/tools/NQBasicToolNode.h"
#include "screens/tools/NQExtractionToolNode.h"
#include "screens/tools/NQRubbingToolNode.h"

#include <android/log_sink.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Image.h>
#include <engine/Scene.h>
#include <engine/Screenshot.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The order matters: the home dialog test collects the rooms in tree order and compares the whole
// list with this one. The names also build the layout paths and are the names the loaded
// sub-layers must carry, so a renamed room needs its files and its layers' "name" changed with it.
const std::vector<std::string> kRooms = {"kitchen", "bathroom", "bedroom", "dressup", "playground", "clinic"};
// Need to room: the press node around a need's bar must carry the room here as its "location".
const std::map<std::string, std::string> kRoomOfNeed = {{"Hunger", "kitchen"}, {"Hygiene", "bathroom"},
                                                        {"Energy", "bedroom"}, {"Love", "dressup"},
                                                        {"Fun", "playground"}, {"Health", "clinic"}};

// The handlers the pet screens register: the base's, the first edition's and
// the sample screen's room arrows.
const std::set<std::string> kScreenHandlers = {
    "dropDownPressed",       "mutePressed",           "levelUpPressed",        "levelDownPressed",
    "homePressed",           "giftPressed",           "startMiniGamePressed",  "awardItemPressed",
    "awardRewardPressed",    "showRewardedAdPressed", "gameCenterPressed",     "needBarPressed",
    "moveToLocationPressed", "babyWantsPressed",      "tutorialPressed",       "characterBodyPressed",
    "helpPressed",           "profilePressed",        "nextToolsPressed",      "prevScenePressed",
    "nextScenePressed",      "categoryPressed",       "CloseDialogPressed",    "diaperPressed",
    "takePhotoPressed",      "InAppButtonPressed",    "currencyHeaderPressed", "moveToPlaygroundPressed",
    "infoPressed",           "inAppPressed",          "showMilestonesPressed", "freeCoinsPressed",
    "debugPlayerPressed"};

// The cast goes across from the node to its property store, so it gives null both for a null node
// and for a node that carries no properties. Callers check the result before they use it.
const engine::CCBDynamicProperties* store(const engine::Node* node) {
    return dynamic_cast<const engine::CCBDynamicProperties*>(node);
}

// A null node, a node without a store and a missing property all come back as an empty string. A
// comparison with a non-empty value is therefore enough, but telling "missing" from "empty" takes
// hasProperty.
std::string text(const engine::Node* node, const std::string& name) {
    const engine::CCBDynamicProperties* s = store(node);
    engine::String* value = s != nullptr ? s->getCCStringProperty(name) : nullptr;
    return value != nullptr ? value->text() : std::string();
}

// Depth first, the parent before its children and siblings in child order; the home dialog test
// relies on that order. A null root is simply an empty walk, so an unbound outlet can be passed
// in.
void walk(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
    if (node == nullptr) return;
    visit(node);
    for (engine::Node* child : node->getChildren()) walk(child, visit);
}

// The root itself can match too. The hasProperty check keeps nodes that lack the property from
// matching an empty value, since text() returns "" for them. All matches are returned, not the
// first, so that a test can demand exactly one and notice a duplicate as well as a gap.
std::vector<engine::Node*> withProperty(engine::Node* root, const std::string& name, const std::string& value) {
    std::vector<engine::Node*> found;
    walk(root, [&](engine::Node* node) {
        if (store(node) != nullptr && store(node)->hasProperty(name) && text(node, name) == value) {
            found.push_back(node);
        }
    });
    return found;
}

// The pet screen's outlets with the kinds the screen binds them as, and a
// count of the sub-layers that reported loading and unloading by name.
class ContentScreen : public NQViewController {
public:
    // The outlets and handlers are registered here because SetUp loads the layout straight after
    // construction, and the load binds by these names. Each outlet is given as the address of its
    // typed field, so the field's type states the kind of node expected.
    explicit ContentScreen(GameCharacterInterface* model) : m_model(model) {
        addOutlet("_background", &background);
        addOutlet("_foreground", &foreground);
        addOutlet("_header", &header);
        addOutlet("_dialogs", &dialogs);
        addOutlet("_character", &character);
        addOutlet("_sidePanel", &sidePanel);
        addOutlet("_miniGame", &miniGame);
        addOutlet("_headerForMiniGame", &headerForMiniGame);
        addOutlet("_touchBlocker", &touchBlocker);
        addOutlet("_highScoreLabel", &highScoreLabel);
        addOutlet("_coinsLabel", &coinsLabel);
        addOutlet("_tools", &tools);
        addOutlet("_muteButton", &muteButton);
        addOutlet("_currencyLabel", &currencyLabel);
        addOutlet("_currencyInfluence", &currencyInfluence);
        addOutlet("_currencyParent", &currencyParent);
        addOutlet("_levelLabel", &levelLabel);
        addOutlet("_levelProgress", &levelProgress);
        addOutlet("_xpInfluence", &xpInfluence);
        addOutlet("_giftNode", &giftNode);
        addOutlet("_giftHand", &giftHand);
        addOutlet("_babyWants", &babyWants);
        addOutlet("_rewardedAdsButton", &rewardedAdsButton);
        addOutlet("_gameCenter", &gameCenter);
        addOutlet("_camera", &camera);
        addOutlet("_roomBlocker", &roomBlocker);
        addOutlet("_influenceDepartureNode", &influenceDepartureNode);
        addOutlet("_influenceLendingNode", &influenceLendingNode);
        addOutlet("_debugManager", &debugManager);
        // Every listed handler leads to the same empty method: the tests ask whether a name is
        // registered, not what a press does. The two loading handlers below do count, and they
        // stay out of kScreenHandlers, so a "menuHandler" naming one of them would be reported by
        // danglingNames().
        for (const std::string& name : kScreenHandlers) addMenuHandler(name, &ContentScreen::pressed);
        addMenuHandler("headerLayerLoaded", &ContentScreen::headerLayerLoaded);
        addMenuHandler("homeLayerUnloaded", &ContentScreen::homeLayerUnloaded);
    }
    std::string getLocationName() const override { return "content"; }
    bool isBackgroundMusicOff() const override { return true; }
    GameCharacterInterface* getGameCharacter() override { return m_model; }

    // Every outlet by name, for the table of kinds.
    std::map<std::string, engine::Node*> outlets() const {
        // Reads the fields at the time of the call, so it shows what is bound now, not what was
        // bound at loading. An outlet added to the constructor has to be added here too, or the
        // test for unbound outlets will not look at it.
        return {{"_background", background},
                {"_foreground", foreground},
                {"_header", header},
                {"_dialogs", dialogs},
                {"_character", character},
                {"_sidePanel", sidePanel},
                {"_miniGame", miniGame},
                {"_headerForMiniGame", headerForMiniGame},
                {"_touchBlocker", touchBlocker},
                {"_highScoreLabel", highScoreLabel},
                {"_coinsLabel", coinsLabel},
                {"_tools", tools},
                {"_muteButton", muteButton},
                {"_currencyLabel", currencyLabel},
                {"_currencyInfluence", currencyInfluence},
                {"_currencyParent", currencyParent},
                {"_levelLabel", levelLabel},
                {"_levelProgress", levelProgress},
                {"_xpInfluence", xpInfluence},
                {"_giftNode", giftNode},
                {"_giftHand", giftHand},
                {"_babyWants", babyWants},
                {"_rewardedAdsButton", rewardedAdsButton},
                {"_gameCenter", gameCenter},
                {"_camera", camera},
                {"_roomBlocker", roomBlocker},
                {"_influenceDepartureNode", influenceDepartureNode},
                {"_influenceLendingNode", influenceLendingNode},
                {"_debugManager", debugManager}};
    }

    // All outlets start as null, so one that the layout does not bind stays null and the first
    // test names it. The pointers own nothing. Loading a layer that declares the same outlet can
    // point one elsewhere, as the playground's tool bar does with rewardedAdsButton.
    engine::Node *background = nullptr, *foreground = nullptr, *header = nullptr, *dialogs = nullptr;
    engine::Node *character = nullptr, *sidePanel = nullptr, *headerForMiniGame = nullptr, *tools = nullptr;
    NQPressableNode* miniGame = nullptr;
    NQPressableLayerColor* touchBlocker = nullptr;
    NQLabelBMFont *highScoreLabel = nullptr, *coinsLabel = nullptr, *currencyLabel = nullptr, *levelLabel = nullptr;
    engine::Sprite* muteButton = nullptr;
    NQSprite *currencyInfluence = nullptr, *xpInfluence = nullptr;
    engine::Node* currencyParent = nullptr;
    NQProgressBar* levelProgress = nullptr;
    GiftNode* giftNode = nullptr;
    engine::Node *giftHand = nullptr, *babyWants = nullptr, *rewardedAdsButton = nullptr, *gameCenter = nullptr;
    engine::Node *camera = nullptr, *roomBlocker = nullptr, *debugManager = nullptr;
    NQNode *influenceDepartureNode = nullptr, *influenceLendingNode = nullptr;

    // Counters rather than flags, so that a test can tell a single report from a repeated one.
    int headersLoaded = 0;
    int homesUnloaded = 0;

private:
    // Does nothing on purpose: it only gives the registered names something to call.
    void pressed(engine::Object*) {}
    void headerLayerLoaded(engine::Object*) { ++headersLoaded; }
    void homeLayerUnloaded(engine::Object*) { ++homesUnloaded; }

    // Not owned. It points at the fixture's model, a member that outlives TearDown, where the
    // scene lets go of the screen's view.
    GameCharacterInterface* m_model;
};

// Builds a fresh engine, scene and screen for each test, with the main layout already loaded and
// one frame run. Tests then load rooms, pet states or dialogs into the screen's outlets, and read
// the resulting node tree by its properties.
class PetScreenContent : public testing::Test {
protected:
    void SetUp() override {
        // Remembered for TearDown, which puts the setting back so that tests outside this fixture
        // see the logging they started with. Logging is on here so that logText() has something to
        // show when the layout fails to load.
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        engine::resetEngineForTests();
        // The Java side and the engine each have their own content root. Both must name the same
        // folder, and be set before the layout is loaded, because the layouts and their pictures
        // are looked up beneath it.
        javatest::setState("RepositoryService.assetsDir", javatest::contentDir());
        engine::FileUtils::instance().setContentRoot(javatest::contentDir());
        // Alerts are gathered as "title: message" so that tests can expect none. The lambda holds
        // this fixture's address, so the sink must be taken away again before the fixture is
        // destroyed.
        NQS::setAlertSink(
            [this](const std::string& title, const std::string& message) { alerts.push_back(title + ": " + message); });
        // The view and the scale come before the scene and the layout, so everything is laid out
        // on a 768 by 1024 screen with one pixel to a point.
        engine::Director::instance().setOpenGLView(engine::GLView::create(engine::Size{768, 1024}));
        engine::Director::instance().setContentScaleFactor(1);
        m_scene = engine::Scene::create();
        // The fixture's own reference, given back in TearDown: m_scene stays valid there whatever
        // the director does with the scene meanwhile.
        m_scene->retain();
        engine::Director::instance().runWithScene(m_scene);
        frame();
        screen = new ContentScreen(&model);
        // A failed load ends SetUp here, and the test body is then skipped, so tests may use
        // screen without checking it. The captured log is printed with the failure.
        ASSERT_TRUE(screen->initWithCcbNamed("ccb/main.ccbi")) << logText();
        // The view joins the scene before the fixture drops its own reference below. From then on
        // screen is a plain pointer that is valid only while the view lives.
        m_scene->addChild(screen->getView());
        screen->release(); // the view keeps it
        frame();
    }
    // Runs from the inside out: the children leave the scene and one frame passes, then the scene
    // is released, and only then is the engine reset. The alert sink goes after all that, so an
    // alert raised while the screen closes still reaches a living vector. A pending Java exception
    // is cleared so that it does not surface in the next test.
    void TearDown() override {
        m_scene->removeAllChildren();
        frame();
        m_scene->release();
        engine::resetEngineForTests();
        NQS::setAlertSink(nullptr);
        qvLogEnable(m_logWasEnabled);
        javatest::env()->ExceptionClear();
    }
    // One step of the main loop with a fixed sixtieth of a second, so timelines advance by the
    // same amount however fast the test machine is.
    static void frame() { engine::Director::instance().mainLoop(1.0f / 60); }
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a product that falls just
    // under a whole number loses no frame. For example, run(0.5f) gives 30.5, cut to 30 frames,
    // and run(2.0f) gives 120.
    static void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) frame();
    }

    // The room's three layers, loaded as the pet screen loads them.
    void loadRoom(const std::string& room) {
        // For "kitchen" the three files are kitchenBackground.ccbi, kitchenForeground.ccbi and
        // UI_kitchenTools.ccbi. A failed ASSERT returns from this helper only; the calling test is
        // marked as failed but carries on. The caller unloads the room before it loads another, by
        // the name of the layers.
        ASSERT_NE(
            screen->tryLoadLayer(screen->background, "ccb/CCBs/Scenes/" + room + "Background.ccbi", -1, false, false),
            nullptr);
        ASSERT_NE(
            screen->tryLoadLayer(screen->foreground, "ccb/CCBs/Scenes/" + room + "Foreground.ccbi", -1, false, false),
            nullptr);
        ASSERT_NE(screen->tryLoadLayer(screen->tools, "ccb/CCBs/UI/UI_" + room + "Tools.ccbi", -1, false, false),
                  nullptr);
    }
    void loadVisualState(int state) {
        // State 1 loads baby_timelines_1.ccbi, whose layer is named "characterState1"; that is the
        // name to unload it by. The layer brings the targets the tools refer to.
        ASSERT_NE(screen->tryLoadLayer(screen->character,
                                       "ccb/CCBs/babyTimelines/baby_timelines_" + std::to_string(state) + ".ccbi", 0,
                                       true, false),
                  nullptr);
    }
    engine::Node* view() const { return screen->getView(); }
    // The captured log in one string, a line each, for use as a failure message.
    static std::string logText() {
        std::string all;
        for (const androidlog::Line& line : androidlog::lines()) all += line.text + "\n";
        return all;
    }

    // Layout words that name something of the screen and do not exist:
    // handlers no screen registers, reactions naming no timeline, pictures
    // that did not load.
    std::vector<std::string> danglingNames() const {
        // Looks only at what is loaded at the moment, so tests call it after each load and before
        // the unload. It returns descriptions instead of a yes or no: compared with an empty
        // vector, a failure prints the names at fault.
        std::vector<std::string> dangling;
        walk(view(), [&](engine::Node* node) {
            const engine::CCBDynamicProperties* s = store(node);
            // A label for the message: the first non-empty value among these keys, in this order.
            // A node that has none of them is reported without a label.
            std::string where;
            for (const char* key : {"toolId", "name", "overlayId", "targetId"}) {
                if (where.empty() && s != nullptr && s->hasProperty(key)) where = text(node, key);
            }
            // Comes before the return for nodes without a store, because a plain sprite with no
            // properties can lack its picture too.
            if (auto* sprite = dynamic_cast<engine::Sprite*>(node);
                sprite != nullptr && sprite->getTexture() == nullptr) {
                dangling.push_back("a sprite without its picture " + where);
            }
            if (s == nullptr) return;
            // Only nodes that carry "menuHandler" are checked; an empty value counts as an unknown
            // handler, since the set has no empty name.
            if (s->hasProperty("menuHandler") && kScreenHandlers.count(text(node, "menuHandler")) == 0) {
                dangling.push_back("handler " + text(node, "menuHandler"));
            }
            if (dynamic_cast<NQLayerLoader*>(node) != nullptr) return; // its "on" values are files
            // A reaction is a property whose key begins with "on" and whose value lists timelines
            // separated by commas. Each entry must be a timeline the screen knows at this moment,
            // for instance "oncharacter.anystate.enter" with "characterGrow". One key with two
            // unknown timelines gives two entries.
            for (const std::string& key : s->getPropertiesByPrefix("on")) {
                for (const std::string& entry : s->getStringsProperty(key, ',')) {
                    if (!screen->hasAnimation(entry)) dangling.push_back(key + " -> " + entry);
                }
            }
        });
        return dangling;
    }

    // Declared in the fixture so that it is destroyed after TearDown, when the screen that points
    // at it has been let go.
    FakeGameCharacter model;
    ContentScreen* screen = nullptr;
    std::vector<std::string> alerts;

private:
    engine::Scene* m_scene = nullptr;
    bool m_logWasEnabled = false;
};

// Checks the main layout alone, before a room or a pet state is loaded into it.
TEST_F(PetScreenContent, TheScreenLayoutBindsEveryOutletAsTheKindThePetScreenUses) {
    for (const auto& [name, node] : screen->outlets()) EXPECT_NE(node, nullptr) << name;
    // The header is its own sub-layer under "_header" and reports itself.
    EXPECT_EQ(screen->headersLoaded, 1);
    // Fatal, because the lookup on the next line needs a real parent.
    ASSERT_NE(screen->header, nullptr);
    EXPECT_NE(NQLayer::getChildByProperty(screen->header, "name", "header"), nullptr);
    EXPECT_EQ(text(view(), "nonInterruptableAnimations"), "characterGrow");
    EXPECT_TRUE(screen->hasAnimation("characterGrow"));
    EXPECT_EQ(text(view(), "oncharacter.anystate.enter"), "characterGrow");
    for (const char* name : {"dropDownMenuOn", "dropDownMenuOff", "headerEnter"}) {
        EXPECT_TRUE(screen->hasAnimation(name)) << name;
    }
    for (const char* handler : {"prevScenePressed", "nextScenePressed", "characterBodyPressed", "mutePressed"}) {
        // Exactly one node in the whole tree, the header included: none would leave the action out
        // of reach, and a second would be a stray copy.
        EXPECT_EQ(withProperty(view(), "menuHandler", handler).size(), 1u) << handler;
    }
    EXPECT_EQ(text(screen->character, "toolId"), "characterBody");
    EXPECT_EQ(withProperty(view(), "toolId", "prevScene").size(), 1u);
    EXPECT_EQ(withProperty(view(), "toolId", "nextScene").size(), 1u);
    EXPECT_EQ(withProperty(view(), "name", "rewardButton").size(), 1u);
    EXPECT_EQ(danglingNames(), std::vector<std::string>());
    EXPECT_EQ(alerts, std::vector<std::string>());
}

TEST_F(PetScreenContent, EachNeedHasOneBarThatLeadsToItsRoom) {
    // Follows the tree upwards: the bar is found by its "needId", and its direct parent must be
    // the pressable node that carries the room, the tool id and the tag. Putting another node
    // between the two breaks the test even if the screen looks the same.
    for (const auto& [need, room] : kRoomOfNeed) {
        const std::vector<engine::Node*> bars = withProperty(view(), "needId", need);
        ASSERT_EQ(bars.size(), 1u) << need;
        EXPECT_NE(dynamic_cast<NQProgressBar*>(bars[0]), nullptr) << need;
        engine::Node* press = bars[0]->getParent();
        EXPECT_NE(dynamic_cast<NQPressableNode*>(press), nullptr) << need;
        EXPECT_EQ(text(press, "location"), room) << need;
        EXPECT_EQ(text(press, "toolId"), "needBar") << need;
        EXPECT_EQ(press->getTag(), 1) << need;
        // The level label is found in two steps: the overlay marked "level" under the press node,
        // then the node tagged 1 at some depth below it. It must be a bitmap font label.
        EXPECT_NE(dynamic_cast<NQLabelBMFont*>(
                      NQLayer::getChildByTagRecursive(NQLayer::getChildByProperty(press, "overlayId", "level"), 1)),
                  nullptr)
            << need;
    }
}

TEST_F(PetScreenContent, TheCoinsLabelDrawsGroupedNumbers) {
    ASSERT_NE(screen->currencyLabel, nullptr);
    screen->currencyLabel->setString("1234567");
    // The width of seven digits is the measure. If a digit advances by 20, this is 140 and the
    // grouped text must be 180, which is 140 * 9 / 7. A font without the comma would not add those
    // 40. The sum holds only while digits and comma share one advance.
    const float digits = screen->currencyLabel->getContentSize().width;
    screen->currencyLabel->setString("1,234,567");
    // Two more glyphs of the same advance as a digit: none is missing.
    EXPECT_FLOAT_EQ(screen->currencyLabel->getContentSize().width, digits * 9 / 7);
}

// One tool to look for in a room. The class is a predicate because a table cannot hold a type to
// cast to. The targets are the literal value of "toolTargetIds", so their order and the commas
// without spaces count.
struct ToolCase {
    const char* room;
    const char* toolId;
    std::function<bool(engine::Node*)> isItsClass;
    const char* targets;
};

TEST_F(PetScreenContent, EachRoomIsThreeLayersNamedAfterItWithItsToolsAndTargets) {
    // Each room has at least one tool here, and the kitchen two, because the bottle and the apple
    // use different sprite classes. The pointer casts give null for another class, which the
    // predicate turns into false.
    const std::vector<ToolCase> cases = {
        {"kitchen", "Bottle", [](engine::Node* n) { return dynamic_cast<Moplin::NQBasicToolSprite*>(n); }, "mouth"},
        {"kitchen", "Apple", [](engine::Node* n) { return dynamic_cast<Moplin::NQLazyBasicToolSprite*>(n); }, "mouth"},
        {"bathroom", "Sponge", [](engine::Node* n) { return dynamic_cast<Moplin::NQRubbingToolSprite*>(n); },
         "DirtFace,DirtArm,DirtLeg,DirtBelly"},
        {"bedroom", "WarmMilk", [](engine::Node* n) { return dynamic_cast<Moplin::NQBasicToolSprite*>(n); }, "mouth"},
        {"dressup", "Kiss", [](engine::Node* n) { return dynamic_cast<Moplin::NQBasicToolSprite*>(n); }, "body"},
        {"playground", "Ball", [](engine::Node* n) { return dynamic_cast<Moplin::NQBasicToolSprite*>(n); }, "body"},
        {"clinic", "Tweezers", [](engine::Node* n) { return dynamic_cast<Moplin::NQExtractionToolSprite*>(n); },
         "Spike1,Spike2,Spike3"},
    };
    // Loaded first and kept for all the rooms: the mouth, body, dirt and spike targets stand on
    // the pet's layer, not in the rooms. Exactly one state may be up, or each target would be
    // found twice.
    loadVisualState(1);
    for (const std::string& room : kRooms) {
        SCOPED_TRACE(room);
        loadRoom(room);
        frame();
        for (engine::Node* parent : {screen->background, screen->foreground, screen->tools}) {
            // Exactly one child also shows that the room before this one has really gone from the
            // outlet.
            ASSERT_EQ(parent->getChildren().size(), 1u);
            EXPECT_NE(dynamic_cast<NQSubLayer*>(parent->getChildren()[0]), nullptr);
            EXPECT_EQ(text(parent->getChildren()[0], "name"), room);
        }
        // The leaving timeline is named after the room, as in "kitchenLeave", and must be known to
        // the screen once the room is loaded.
        EXPECT_TRUE(screen->hasAnimation(room + "Leave"));
        for (const ToolCase& c : cases) {
            if (c.room != room) continue;
            // Searched in the tool bar only, so a node elsewhere on the screen with the same
            // "toolId" does not disturb the count.
            const std::vector<engine::Node*> tools = withProperty(screen->tools, "toolId", c.toolId);
            ASSERT_EQ(tools.size(), 1u) << c.toolId;
            EXPECT_TRUE(c.isItsClass(tools[0])) << c.toolId;
            EXPECT_EQ(text(tools[0], "toolTargetIds"), c.targets) << c.toolId;
            // Every target the tool names stands on the screen, under the
            // name the host drags to.
            for (const std::string& target : store(tools[0])->getStringsProperty("toolTargetIds", ',')) {
                // Searched from the whole view, since the target belongs to another layer than the
                // tool. Both "targetId" and "name" must hold the same word.
                const std::vector<engine::Node*> found = withProperty(view(), "targetId", target);
                ASSERT_EQ(found.size(), 1u) << target;
                EXPECT_EQ(text(found[0], "name"), target);
            }
            // Overlays: registered on the tool (tag 1, "initOverlays"),
            // found from the button that carries "toolButtonId".
            EXPECT_EQ(tools[0]->getTag(), 1) << c.toolId;
            EXPECT_TRUE(store(tools[0])->hasProperty("initOverlays")) << c.toolId;
            engine::Node* button = tools[0]->getParent();
            EXPECT_EQ(text(button, "toolButtonId"), c.toolId);
            // All five overlays must be in the layout, and hidden until something shows them. The
            // ASSERT also covers the quantity lookup after the loop, which uses its result without
            // a check.
            for (const char* overlay : {"level", "lock", "currency", "quantity", "isNew"}) {
                engine::Node* node = NQLayer::getChildByProperty(button, "overlayId", overlay);
                ASSERT_NE(node, nullptr) << c.toolId << " " << overlay;
                EXPECT_FALSE(node->isVisible()) << c.toolId << " " << overlay;
            }
            EXPECT_NE(dynamic_cast<NQLabelBMFont*>(
                          NQLayer::getChildByProperty(button, "overlayId", "quantity")->getChildByTag(1)),
                      nullptr);
        }
        // Has to come before the unload below, while the room's nodes and timelines are still
        // there.
        EXPECT_EQ(danglingNames(), std::vector<std::string>());
        // The room is left as the pet screen leaves it.
        for (engine::Node* parent : {screen->background, screen->foreground, screen->tools}) {
            EXPECT_TRUE(screen->tryUnloadLayer(parent, room));
        }
        frame();
    }
    EXPECT_EQ(alerts, std::vector<std::string>());
}

// The clinic and the playground in turn, for the parts of their tool bars that the table of tools
// does not cover.
TEST_F(PetScreenContent, TheClinicHasTheTrayAndThePlaygroundItsAdAndGameButtons) {
    loadVisualState(1);
    loadRoom("clinic");
    frame();
    const std::vector<engine::Node*> trays = withProperty(screen->tools, "targetId", "tray");
    ASSERT_EQ(trays.size(), 1u);
    EXPECT_EQ(text(trays[0], "name"), "tray");
    EXPECT_EQ(text(trays[0], "ontray.enter"), "trayEnter");
    EXPECT_EQ(text(trays[0], "ontray.exit"), "trayExit");
    // The clinic leaves before the playground arrives, so the lookups below, which start from the
    // tool bar, meet the playground's nodes.
    for (engine::Node* parent : {screen->background, screen->foreground, screen->tools}) {
        screen->tryUnloadLayer(parent, "clinic");
    }

    // What the main layout bound, noted before the playground loads. Only the address is compared
    // later, to show that the outlet now points at the tool bar's own container.
    engine::Node* standIn = screen->rewardedAdsButton;
    loadRoom("playground");
    frame();
    // The playground's tool bar brings its own container of the two buttons.
    ASSERT_NE(screen->rewardedAdsButton, nullptr);
    EXPECT_NE(screen->rewardedAdsButton, standIn);
    EXPECT_EQ(text(NQLayer::getChildByProperty(screen->rewardedAdsButton, "toolId", "showRewardedAd"), "menuHandler"),
              "showRewardedAdPressed");
    EXPECT_NE(NQLayer::getChildByProperty(screen->rewardedAdsButton, "toolId", "comingSoon"), nullptr);
    engine::Node* game = NQLayer::getChildByProperty(screen->tools, "miniGameId", "tossBallTarget");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(text(game, "menuHandler"), "startMiniGamePressed");
    EXPECT_TRUE(screen->hasAnimation("playgroundButtonsEnter"));
    EXPECT_EQ(danglingNames(), std::vector<std::string>());
}

TEST_F(PetScreenContent, EachVisualStateCarriesThePetsTargetsAndSpots) {
    const std::vector<std::string> targets = {"mouth",     "body",   "DirtFace", "DirtArm", "DirtLeg",
                                              "DirtBelly", "Spike1", "Spike2",   "Spike3"};
    // The five states are loaded one at a time, and each must carry the full list of targets,
    // since tools are looked up against whichever state is showing.
    for (int state = 1; state <= 5; ++state) {
        SCOPED_TRACE(state);
        loadVisualState(state);
        frame();
        ASSERT_EQ(screen->character->getChildren().size(), 1u);
        engine::Node* layer = screen->character->getChildren()[0];
        EXPECT_EQ(text(layer, "name"), "characterState" + std::to_string(state));
        for (const std::string& target : targets) {
            // Searched in this layer and not in the whole view, so that a target standing
            // somewhere else cannot hide one missing from the state.
            const std::vector<engine::Node*> found = withProperty(layer, "targetId", target);
            ASSERT_EQ(found.size(), 1u) << target;
            EXPECT_EQ(text(found[0], "name"), target);
            // rfind with position 0 is a prefix test: "DirtFace" matches "Dirt" at 0, while
            // "mouth" matches neither word. Dirt and spikes start hidden and need a reaction such
            // as "onshowDirtFace" to appear; the mouth and the body have no such rule.
            if (target.rfind("Dirt", 0) == 0 || target.rfind("Spike", 0) == 0) {
                EXPECT_FALSE(found[0]->isVisible()) << target;
                EXPECT_TRUE(store(found[0])->hasProperty("onshow" + target)) << target;
            }
        }
        EXPECT_EQ(danglingNames(), std::vector<std::string>());
        // Unloaded by the name checked above, followed by a frame. A state that stayed would make
        // two children in the next round.
        EXPECT_TRUE(screen->tryUnloadLayer(screen->character, "characterState" + std::to_string(state)));
        frame();
    }
}

TEST_F(PetScreenContent, TheHomeDialogOpensOnItsNotificationAndClosesOnCloseAllDialogs) {
    // No frame is run between the post and the lookup, so the dialog has to be loaded within the
    // post itself.
    NQS::NotificationCenter::m_sharedInstance.postNotification("home.dialog");
    engine::Node* home = NQLayer::getChildByProperty(screen->dialogs, "name", "home");
    ASSERT_NE(dynamic_cast<NQSubLayer*>(home), nullptr);
    std::vector<std::string> rooms, hardLocked;
    // Collects the rooms in tree order, which makes the order of the dialog's buttons part of what
    // is checked. Nodes without a "location" are passed over, and every node that has one counts
    // as a room button.
    walk(home, [&](engine::Node* node) {
        if (store(node) == nullptr || !store(node)->hasProperty("location")) return;
        rooms.push_back(text(node, "location"));
        EXPECT_EQ(text(node, "menuHandler"), "moveToLocationPressed");
        EXPECT_NE(NQLayer::getChildByProperty(node, "overlayId", "lock"), nullptr);
        EXPECT_NE(dynamic_cast<NQLabelBMFont*>(
                      NQLayer::getChildByTagRecursive(NQLayer::getChildByProperty(node, "overlayId", "level"), 1)),
                  nullptr);
        if (store(node)->hasProperty("hardLock") && store(node)->getBoolProperty("hardLock")) {
            hardLocked.push_back(text(node, "location"));
        }
    });
    // Compares the whole list, so a missing, doubled or misplaced room fails. Only the playground
    // may carry a true "hardLock".
    EXPECT_EQ(rooms, kRooms);
    EXPECT_EQ(hardLocked, std::vector<std::string>({"playground"}));
    EXPECT_EQ(danglingNames(), std::vector<std::string>());

    NQS::NotificationCenter::m_sharedInstance.postNotification("closeAllDialogs");
    // Closing plays a timeline before the layer goes, unlike opening, so the test gives it 30
    // frames before it looks again.
    run(0.5f);
    EXPECT_EQ(NQLayer::getChildByProperty(screen->dialogs, "name", "home"), nullptr);
    EXPECT_EQ(screen->homesUnloaded, 1);
}

TEST_F(PetScreenContent, RewardsLandInTheRoomAroundThePetClearOfTheHeader) {
    run(2.0f); // the header slides in
    ASSERT_NE(screen->influenceLendingNode, nullptr);
    ASSERT_NE(screen->influenceDepartureNode, nullptr);
    // Takes the node's own rectangle, from its corner at 0, 0 to its content size, into world
    // coordinates. Nodes from different layers can then be compared whatever their parents'
    // positions and scales.
    const auto world = [](engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->nodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    };
    const engine::Rect landing = world(screen->influenceLendingNode);
    EXPECT_GT(landing.size.width, 100.0f) << "room for several rewards";
    EXPECT_GT(landing.size.height, 50.0f);
    // Nothing waiting there covers the header: none of its pictures.
    int pictures = 0;
    // Hidden sprites are passed over and the others are counted, so that the check below can tell
    // a clear header from one whose pictures were never found.
    walk(screen->header, [&](engine::Node* node) {
        if (dynamic_cast<engine::Sprite*>(node) == nullptr || !node->isVisible()) return;
        ++pictures;
        const engine::Rect r = world(node);
        EXPECT_FALSE(r.intersectsRect(landing)) << text(node, "name") << " under the landing area";
    });
    EXPECT_GT(pictures, 10) << "the header's strip, icons and bars";
    // Around the pet: over the place rewards pop out of, in the room.
    const engine::Point from = screen->influenceDepartureNode->convertToWorldSpace(engine::Point());
    EXPECT_LE(landing.getMinX(), from.x);
    EXPECT_GE(landing.getMaxX(), from.x);
    EXPECT_GT(landing.getMinY(), from.y) << "above the pet's face";
}

TEST_F(PetScreenContent, EveryPopUpDialogHasItsNameAndClosesOnCloseAllDialogs) {
    // The names the pet screen looks its dialogs up by.
    const std::map<std::string, std::string> names = {
        {"InApp/store.ccbi", "InAppStore"}, {"home/home.ccbi", "home"},
        {"goToPlay.ccbi", "goPlay"},        {"gift.ccbi", "giftDialog"},
        {"dailyBonus.ccbi", "dailyBonus"},  {"miniGameOver.ccbi", "miniGamesFinishDialog"}};
    // Not pop-ups for the back key: the mini-game's own dialogs (the
    // tracker's mini-game states answer the key over them); the awards
    // list's rows are no dialogs at all.
    const std::set<std::string> notPopUps = {"miniGameOver.ccbi", "miniGamePause.ccbi"};
    const std::set<std::string> rows = {"awards/awardRow.ccbi", "awards/awardRows.ccbi"};
    const std::filesystem::path folder = std::filesystem::path(javatest::contentDir()) / "ccb/CCBs/UI/dialogs";
    std::vector<std::string> files;
    // Takes the files from the folder itself, so a new dialog is tested without being added to a
    // list. Subfolders are included, which gives keys such as "home/home.ccbi".
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string file = entry.path().lexically_relative(folder).string();
        if (entry.path().extension() == ".ccbi" && rows.count(file) == 0) files.push_back(file);
    }
    // The order of a directory walk is unspecified; sorting makes each run load the dialogs in the
    // same order.
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), names.size());
    int popUps = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        engine::Layer* layer = screen->tryLoadLayer(screen->dialogs, "ccb/CCBs/UI/dialogs/" + file, -1, false, false);
        auto* dialog = dynamic_cast<NQSubLayer*>(layer);
        ASSERT_NE(dialog, nullptr);
        // Copied while the dialog is open, because the lookups after the closing need the name
        // when the layer may be gone.
        const std::string name = text(dialog, "name");
        if (names.count(file) != 0) {
            EXPECT_EQ(name, names.at(file));
        }
        // A missing "isPopupDialog" counts as false, so a new dialog that leaves it out fails
        // below unless it is listed in notPopUps.
        const bool popUp =
            store(dialog)->hasProperty("isPopupDialog") && store(dialog)->getBoolProperty("isPopupDialog");
        if (notPopUps.count(file) != 0) {
            EXPECT_FALSE(popUp);
            // Taken out by hand, since closing by notification is not asked of these two, and the
            // next file should start with nothing left over.
            dialog->removeFromParent();
            continue;
        }
        ++popUps;
        EXPECT_TRUE(popUp) << "the back key closes every other dialog";
        // The dialog's "unloadAfter" and its reaction to "closeAllDialogs" must name the same
        // timeline: the notification plays it, and its end unloads the layer. With two different
        // names the dialog would play a timeline that does not lead to its removal.
        const std::string closing = text(dialog, "unloadAfter");
        EXPECT_TRUE(screen->hasAnimation(closing)) << closing;
        EXPECT_EQ(text(dialog, "oncloseAllDialogs"), closing) << "closes by its closing timeline";
        NQS::NotificationCenter::m_sharedInstance.postNotification("closeAllDialogs");
        run(0.5f);
        EXPECT_EQ(NQLayer::getChildByProperty(screen->dialogs, "name", name), nullptr) << name << " still open";
        // Clears a dialog that failed to close so that it does not spoil the files after it. The
        // pointer is used only when the lookup still finds the name, because a closed dialog may
        // already be freed.
        if (NQLayer::getChildByProperty(screen->dialogs, "name", name) != nullptr) dialog->removeFromParent();
    }
    // Holds only if both files in notPopUps were met: with 12 files, 10 must be pop-ups. If one of
    // the two were removed or renamed, the counts would differ and the set would need updating.
    EXPECT_EQ(popUps, static_cast<int>(files.size() - notPopUps.size()));
}

} // namespace
