// The second edition's tutorial: its action types, tools, dress-up items and
// flying rewards, on a small screen layout of the test's own (the edition's
// other layouts, fonts and sounds linked in) and the engine's frame clock.
#include "../../framework/FakeGameCharacter.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "PostRecorder.h"
#include "RunningScene.h"
#include "SourcePath.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/dressup/NQDressUpNode.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "framework/widgets/NQProgressBar.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/UserDataService.h"
#include "screens/nodes/InfluenceSprite.h"
#include "screens/tutorial2/MoplinTovikTutorialViewController.h"

#include <android/log_sink.h>
#include <engine/Array.h>
#include <engine/Bool.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/LabelBMFont.h>
#include <engine/ProgressTimer.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Screen = MoplinTovikTutorialViewController;
using Names = std::vector<std::string>;

// The real pet: its configuration says where tools live and what they need.
class RealPet : public FakeGameCharacter {
public:
    // The one tool with a level above 1 is outfit20, which gives the item descriptions a locked
    // case to show.
    int getToolRequiredLevel(const std::string& toolId) const override { return toolId == "outfit20" ? 5 : 1; }
    // rfind with position 0 can match only at the start, so this is a prefix test: "outfit2" gives
    // Outfits, "veg1" gives Tools, and all other ids fall through to Hats.
    std::string getToolCategory(const std::string& toolId) const override {
        return toolId.rfind("outfit", 0) == 0 ? "Outfits" : toolId.rfind("veg", 0) == 0 ? "Tools" : "Hats";
    }
    std::list<std::string> getToolsForLocation(const std::string& location) override {
        if (location == "dressup") return {"outfit13", "hat1", "outfit2", "outfit20"};
        if (location == "kitchen") return {"veg1", "veg2"};
        return {};
    }
    // Records the call and reports success. A test that expects the real pet to be left alone
    // checks that changes stayed empty.
    bool applyInfluence(const std::string& id, int) override {
        changes.push_back("influence " + id);
        return true;
    }
    Names changes;
};

// One stage "a" under the guide "guide".
const char* kScript = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>guideName</key><string>guide</string><key>stages</key><array>
<dict><key>stageName</key><string>a</string><key>stageEndType</key><string>clickNext</string></dict>
<dict><key>stageName</key><string>b</string><key>stageEndType</key><string>toolUse</string>
<key>stageEndTools</key><string>outfit13</string></dict>
<dict><key>stageName</key><string>c</string><key>stageEndType</key><string>collectXp</string></dict>
</array></dict></plist>
)";

// A short timeline that holds the opacity at 255 from start to end, so playing it leaves the
// picture as it is. It does not start by itself, so finding it running means that the screen
// started it.
std::string timeline(const std::string& name) {
    return "<timeline name=\"" + name + "\" duration=\"0.2\" autoplay=\"false\"><track node=\"character\" " +
           "property=\"opacity\"><key time=\"0\" value=\"255\"/><key time=\"0.2\" value=\"255\"/></track></timeline>";
}

// A progress bar that starts at 50 percent. Tests drive it to 100, so a bar that was not moved
// cannot pass by chance.
std::string bar(const std::string& id) {
    return "<node class=\"NQProgressBar\" id=\"" + id +
           "\"><prop name=\"$type\" type=\"string\" value=\"LeftToRight\"/>"
           "<prop name=\"$startPercentage\" type=\"integer\" value=\"50\"/><node class=\"Sprite\" id=\"" +
           id + "Fill\"><prop name=\"displayFrame\" file=\"ccb/CCBs/UI/header/xpFill.png\"/></node></node>";
}

// A hidden node whose toolId is the blocked node's name with "Blocker" added: blocking
// "_character" looks for "_characterBlocker". It starts invisible so that the block action has
// something to show.
std::string blocker(const std::string& id, const std::string& toolId) {
    return "<node class=\"NQNode\" id=\"" + id + "\"><prop name=\"visible\" value=\"false\"/><prop name=\"$toolId\" " +
           "type=\"string\" value=\"" + toolId + "\"/></node>";
}

// Builds the small layout. The member attribute binds a node to an outlet of the screen and the
// names with a dollar sign become the custom properties that getChildByProperty searches. Outlets
// left out here, such as "_camera", are what the illegal node cases depend on, and tests reach
// some nodes by child index, so keep the order of children when adding to it.
std::string layout() {
    std::string text =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<layout version="1"><node class="NQLayerView" id="view">
<prop name="contentSize" value="{100,100}" unit="percent"/>
<node class="NQNode" id="background" member="_background">)" +
        blocker("charBlocker", "_characterBlocker") + R"(</node>
<node class="NQNode" id="character" member="_character"/>
<node class="NQNode" id="mouth" member="_mouthNode"/>
<node class="NQNode" id="foreground" member="_foreground"><node class="NQNode" id="deep">)" +
        bar("deepBar") + R"(</node></node>
<node class="NQNode" id="tools" member="_tools">)" +
        blocker("mouthBlocker", "_mouthNodeBlocker") +
        R"(<node class="NQNode" id="close"><prop name="$toolId" type="string" value="closeDUPanel"/></node>
<node class="NQNode" id="button"><prop name="$toolButtonId" type="string" value="b1"/>
<node class="NQNode" id="quantity"><prop name="$tid" type="string" value="quantity"/><prop name="$overlayId" type="string" value="quantity"/></node>
<node class="NQNode" id="lock"><prop name="$tid" type="string" value="lock"/><prop name="$overlayId" type="string" value="lock"/></node>
<node class="NQNode" id="inner"><prop name="$tid" type="string" value="inner"/></node></node></node>
<node class="NQNode" id="categories" member="_categories">
<node class="NQNode" id="shirts"><prop name="$tid" type="string" value="shirts"/><prop name="$categoryId" type="string" value="Shirts"/><node class="NQNode" id="s1"/></node>
<node class="NQNode" id="hats"><prop name="$tid" type="string" value="hats"/><prop name="$categoryId" type="string" value="Hats"/><node class="NQNode" id="h1"/></node>
<node class="NQNode" id="emptyGroup"><prop name="$tid" type="string" value="emptyGroup"/><prop name="$categoryId" type="string" value="Pants"/></node></node>
<node class="NQNode" id="items">
<node class="NQNode" id="item1"><prop name="$name" type="string" value="outfit13"/>
<node class="NQSprite" id="available"><prop name="$tid" type="string" value="available"/><prop name="$overlayId" type="string" value="available"/></node>
<node class="NQSprite" id="under"><prop name="$tid" type="string" value="under"/><prop name="$categoryId" type="string" value="Outfits"/>
<prop name="$name" type="string" value="outfit13"/><prop name="$undressOnClick" type="string" value="YES"/></node></node>
<node class="NQNode" id="item0"><prop name="$name" type="string" value="hat1"/></node>
<node class="NQNode" id="item2"><prop name="$tid" type="string" value="item2"/><prop name="$name" type="string" value="outfit2"/>
<node class="NQSprite" id="under2"><prop name="$categoryId" type="string" value="Outfits"/>
<prop name="$name" type="string" value="outfit2"/></node></node></node>
<node class="NQNode" id="departure" member="_influenceDepartureNode"><prop name="position" value="{384,520}"/></node>
<node class="NQNode" id="landing" member="_influenceLendingTutorialNode"><prop name="position" value="{44,990}"/></node>
<node class="NQNode" id="header" member="_header">
<node class="NQSprite" id="levelStar" member="_levelProgressParent">
<prop name="displayFrame" file="CCBs/UI/header/star.png"/>)" +
        bar("xpBar") + R"(</node>
<node class="NQSprite" id="xpStar" member="_xpInfluence"><prop name="displayFrame" file="CCBs/UI/header/star.png"/></node>
<node class="NQLabelBMFont" id="level" member="_levelLabel"><prop name="fntFile" value="fonts/gameDigits.fnt"/>
<prop name="string" value="1"/></node></node>
<node class="NQNode" id="footer" member="_footer">
<node class="NQPressableNode" id="hunger" member="_needParentHunger"><node class="NQNode" id="hungerFrame"/>)" +
        bar("hungerBar") + R"(</node></node>
<node class="NQNode" id="dialogs" member="_dialogs"/>
</node>)";
    // The guide's timelines are named guide name, "Help." or "HelpOut.", then stage name: the
    // script's guide "guide" and stage "a" need exactly "guideHelp.a" and "guideHelpOut.a". The
    // rest are names that the tests play themselves or expect the screen to play.
    for (const char* name :
         {"guideHelp.a", "guideHelpOut.a", "hint", "itemsPanelRefresh", "leftPanelEnter", "giggle1", "Impressed"}) {
        text += timeline(name);
    }
    return text + "</layout>\n";
}

// Builds a content folder for each test, opens the screen on it and records its posts and log
// lines. Tests mostly hand single actions to the screen through act() and move time with run(), so
// the script's own progress does not get in the way.
class TovikTutorialActionsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the name, so the folder is removed before each set-up as
        // well as after each test.
        m_root = fs::temp_directory_path() / ("tovikTutorialActions" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "ccb");
        const fs::path content = fs::path(testsupport::sourceFolder(__FILE__)) / "../../../content/edition2";
        // Whole folders are linked rather than copied. The ccb folder is a real one filled with a
        // link per file, because one file in it has to differ from the edition's.
        for (const char* folder : {"fonts", "sounds", "particles"}) {
            fs::create_directory_symlink(content / folder, m_root / folder);
        }
        for (const auto& entry : fs::directory_iterator(content / "ccb")) {
            // The edition's own tutorial layout must not be linked: the write below would follow
            // the link and overwrite the content file instead of making a new one in the test's
            // folder.
            if (entry.path().filename() != "tutorial.ccbi") {
                fs::create_symlink(entry.path(), m_root / "ccb" / entry.path().filename());
            }
        }
        std::ofstream(m_root / "ccb" / "tutorial.ccbi") << layout();
        std::ofstream(m_root / "tutorial.plist") << kScript;
        // Both lookups, the repository's asset folder and the engine's content root, have to point
        // at the test's folder before the screen is created, since creating it reads the layout
        // and the script.
        javatest::setState("RepositoryService.assetsDir", m_root.string());
        engine::FileUtils::instance().setContentRoot(m_root.string());
        qvzorb::TimeSource::set(1'800'000'000);
        m_scene = testsupport::startRunningScene();
        // act() and several tests judge the screen by its log lines, so logging has to be on.
        // Echoing is off, and the lines stay available in the sink.
        qvLogEnable(true);
        androidlog::setEcho(false);
        // Observers are registered before the screen exists, so posts made during its creation are
        // recorded too. A name that a test asks the recorder about has to be in this list.
        recorder.listen({"logAnalyticsEvent", "NotifMobileRun", "showMe", "dressup.items", "kitchenMarket.items",
                         "dressupItemBecomeVisible",
                         NQDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification("Outfits")});
        screen = Screen::create(pet);
        ASSERT_NE(screen, nullptr);
        m_scene->addChild(screen->getView());
        // The screen is entered by a frame on the running scene. The log is cleared after that, so
        // the lines of creation and entry are not mistaken for a test's own.
        frame();
        androidlog::clear();
    }
    // The recorder's observers go first, so nothing is recorded while the scene is taken down. The
    // scene is stopped while the pet still exists, because the screen was created on a reference
    // to it.
    void TearDown() override {
        recorder.registrations.clear();
        testsupport::stopRunningScene(m_scene);
        // Clears a Java exception that a test may have left pending, since most JNI calls are not
        // allowed while one is.
        javatest::env()->ExceptionClear();
        // remove_all deletes symbolic links themselves and does not follow them, so the edition's
        // content stays in place.
        fs::remove_all(m_root);
    }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    // Steps the clock in frames of 0.01 s. Adding 0.5 before the cast rounds to the nearest frame
    // count, so 1.65 s gives 165 frames even if the product falls just below 165.
    static void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) frame(0.01f);
    }
    engine::Node* find(const std::string& property, const std::string& value) {
        return NQLayer::getChildByProperty(screen->getView(), property, value);
    }
    engine::Node* byId(const std::string& toolId) { return find("toolId", toolId); }
    // Carries out the action on stage "a": its log line, or the failure's message.
    std::string act(TutorialAction action) {
        // Old lines have to go first, or a line from an earlier action on the same stage would be
        // returned as this one's answer.
        androidlog::clear();
        try {
            // The action is carried out for stage "a" whichever stage is current. A false result
            // means that the action was put off and must be tried again later, which callers see
            // as "waits".
            if (!screen->carryOutTutorialAction(action, *screen->getStage("a"))) return "waits";
        } catch (const std::logic_error& fault) {
            return fault.what();
        }
        for (const auto& line : androidlog::lines()) {
            if (line.text.find("Tutorial action: Stage= a") != std::string::npos) return line.text;
        }
        // Reached when the action went through without a line for the stage, as with a guide that
        // is already shown.
        return "no line";
    }
    // Builds an action from the parts most cases need. kNoValue marks a value the script did not
    // give, which has to stay distinct from 0: setNeed accepts 0 but complains about a missing
    // value. Duration, size and the suspend flag keep their defaults and are set by the test.
    static TutorialAction action(const std::string& type, const std::string& node = "", const std::string& name = "",
                                 int value = TutorialAction::kNoValue) {
        TutorialAction made;
        made.type = type;
        made.node = node;
        made.name = name;
        made.value = value;
        return made;
    }
    // Values are stored as strings, numbers included. An empty list makes an empty dictionary and
    // not a null one; the null case is built separately where a test wants it.
    static NQS::NotificationData payload(std::initializer_list<std::pair<const char*, const char*>> entries) {
        engine::Dictionary* dictionary = engine::Dictionary::create();
        for (const auto& [key, value] : entries) dictionary->setObject(engine::String::create(value), key);
        return NQS::NotificationData(dictionary);
    }
    static void post(const std::string& name, const NQS::NotificationData& data) {
        NQS::NotificationCenter::m_sharedInstance.postNotification(name, data);
    }

    RealPet pet;
    PostRecorder recorder;
    testsupport::AlertCapture capture;
    Screen* screen = nullptr;
    engine::Scene* m_scene = nullptr;

private:
    fs::path m_root;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(TovikTutorialActionsTest, EachActionLogsItsLineOrStopsTheScriptWithItsMessage) {
    // The helper takes no duration, so the actions with a negative one are completed here before
    // they go into the table.
    TutorialAction needNegative = action("setNeed", "", "Hunger", 50);
    needNegative.duration = -2.5f;
    TutorialAction xpNegative = action("setXp", "", "", 50);
    xpNegative.duration = -0.5f;
    struct Case {
        TutorialAction action;
        std::string expected;
    };
    // The rows run in order on one screen, and the last two depend on it: the first sets the house
    // room to bedroom, the second finds it already set. The texts are matched as parts of the log
    // line or failure message, so rewording a message in the screen fails its row.
    const std::vector<Case> cases = {
        {action("setVisibleOn", "_character"), "action=setVisibleOn node=_character"},
        {action("setVisibleOn", "_camera"), "action=setVisibleOn illegal node=\"_camera\""},
        {action("setVisibleOn", "_stageLabel"), "action=setVisibleOn illegal node=\"_stageLabel\""},
        {action("setVisibleOff", ""), "action=setVisibleOff missing node name"},
        {action("setVisibleOff", "_character"), "action=setVisibleOff node=_character"},
        {action("scale1", "_mouthNode"), "action=scale1 node=_mouthNode"},
        {action("scale0", "_nowhere"), "action=scale0 illegal node=\"_nowhere\""},
        {action("fadeInOut", "_foreground"), "action=fadeInOut node=_foreground count=3"},
        {action("fadeInOut", "_foreground", "", 0), "count=3"},
        {action("fadeInOut", "_foreground", "", 2), "count=2"},
        {action("fadeInOut", "_camera"), "action=fadeInOut illegal node=\"_camera\""},
        {action("block", ""), "action=block missing node name"},
        {action("block", "_camera"), "action=block illegal node="},
        {action("block", "_header"), "action=block node=_header blocker node not found"},
        {action("unblock", "_mouthNode"), "action=unblock node=_mouthNode blocker node not found"},
        {action("dimm", ""), "action=dimm missing node name"},
        {action("undimm", "_camera"), "action=undimm illegal node="},
        {action("notification", "", ""), "Tutorial action failed: notification with no name value at stagea"},
        {action("notification", "_camera", "showMe"), "action=notication illegal node=\"_camera\""},
        {action("animation", "", ""), "notification with no name value at stagea"},
        {action("animation", "", "nope"), "action=runAnimation illegal name=\"nope\""},
        {action("animation", "_camera", "hint"), "action=runAnimation name=hint illegal node=\"_camera\""},
        {action("setNeed", "", ""), "Tutorial action failed: setNeed with no name value at stagea"},
        {action("setNeed", "", "Hunger"), "action=setNeed name=Hunger no value"},
        {action("setNeed", "", "Hunger", 101), "action=setNeed name=Hunger illegal value=101"},
        {action("setNeed", "", "Hunger", -1), "action=setNeed name=Hunger illegal value=-1"},
        {needNegative, "action=setNeed name=Hunger illegal duration=-2"},
        {action("setNeed", "", "Fun", 10), "action=setNeed illgal name=Fun"},
        {action("setNeed", "", "Hunger", 0), "action=setNeed name=Hunger value=0"},
        {action("setLevel"), "action=setLevel name with no value"},
        {action("setLevel", "", "", 49), "action=setLevel illegal value=49"},
        {action("setXp"), "action=setXp with no value"},
        {action("setXp", "", "", 101), "action=setXp illegal value=101"},
        {action("setXp", "", "", -1), "action=setXp illegal value=-1"},
        {xpNegative, "action=setXp value=50 illegal duration=0.0"},
        {action("xpInfluence"), "action=xpInfluence with no value"},
        {action("xpInfluence", "", "", 0), "action=xpInfluence illegal value=0"},
        {action("openDressupCategory", "", "Hats"),
         "action=openCategories with wrong category for location: location=livingroom category=Hats"},
        {action("setEnterHouseRoom", "", ""), "action=setEnterHouseRoom with missing location name"},
        {action("setEnterHouseRoom", "", "dressup"), "action=setEnterHouseRoom with illegal location name=dressup"},
        {action("setEnterHouseRoom", "", "bedroom"), "action=setEnterHouseRoom name=bedroom"},
        {action("setEnterHouseRoom", "", "bedroom"), "equal to current location (before entering map) name=bedroom"},
    };
    for (const Case& item : cases) {
        const std::string answer = act(item.action);
        EXPECT_TRUE(contains(answer, item.expected))
            << item.action.type << " " << item.action.node << " " << item.action.name << ": " << answer;
    }
    // The rejected name "dressup" and the repeated "bedroom" have left the room at the last
    // accepted choice.
    EXPECT_EQ(screen->getEnterHouseRoom(), "bedroom");
}

TEST_F(TovikTutorialActionsTest, NodesAreTheBoundOutletsAndTheLastRewardSprite) {
    EXPECT_EQ(screen->getNode("_tools"), screen->m_tools);
    EXPECT_EQ(screen->getNode("_character"), screen->m_characterNode);
    // An empty name, an unbound outlet, a name outside the script's set and a reward that does not
    // exist yet all give null. The callers turn that into the illegal node message.
    EXPECT_EQ(screen->getNode(""), nullptr);
    EXPECT_EQ(screen->getNode("_camera"), nullptr) << "unbound";
    EXPECT_EQ(screen->getNode("_lampNode"), nullptr) << "not a script's name";
    EXPECT_EQ(screen->getNode("_tempXpNode"), nullptr) << "no reward yet";
    // "_tempXpNode" stands for the newest reward sprite and not for an outlet of the layout, so it
    // resolves only once a reward has been made.
    act(action("xpInfluence", "", "", 5));
    ASSERT_NE(screen->getLastRewardSprite(), nullptr);
    EXPECT_EQ(screen->getNode("_tempXpNode"), screen->getLastRewardSprite());
}

TEST_F(TovikTutorialActionsTest, VisibilityScaleBlockersAndDimming) {
    act(action("setVisibleOff", "_character"));
    EXPECT_FALSE(screen->m_characterNode->isVisible());
    act(action("setVisibleOn", "_character"));
    EXPECT_TRUE(screen->m_characterNode->isVisible());
    act(action("scale0", "_mouthNode"));
    EXPECT_EQ(screen->m_mouthNode->getScale(), 0);

    EXPECT_TRUE(contains(act(action("block", "_character")), "action=block node=_character"));
    // Blocking shows the blocker node and leaves the blocked one alone. The layout keeps one
    // blocker under the background and the other in the tool bar, so both places have to be
    // searched.
    EXPECT_TRUE(byId("_characterBlocker")->isVisible());
    EXPECT_TRUE(contains(act(action("block", "_mouthNode")), "action=block node=_mouthNode")) << "in the tool bar";
    EXPECT_TRUE(byId("_mouthNodeBlocker")->isVisible());
    act(action("unblock", "_character"));
    // Unblocking undoes the block in two ways, hiding the blocker and scaling it to 0, and both
    // are checked.
    EXPECT_FALSE(byId("_characterBlocker")->isVisible());
    EXPECT_EQ(byId("_characterBlocker")->getScale(), 0);

    act(action("dimm", "_foreground"));
    // Dimming changes the colour over time, so a second has to pass before the final value can be
    // read.
    run(1);
    // Walks from the foreground to its child and on to the bar inside that. The bar lies two
    // levels down and its fill is reached through getProgressTimer(), so the check fails if
    // dimming stops at the first level.
    auto* coloured = dynamic_cast<NQProgressBar*>(screen->m_foreground->getChildren().at(0)->getChildren().at(0));
    ASSERT_NE(coloured, nullptr);
    ASSERT_NE(coloured->getProgressTimer(), nullptr);
    EXPECT_EQ(coloured->getProgressTimer()->getColor().r, 150) << "the fill greyed below";
    act(action("undimm", "_foreground"));
    run(1);
    EXPECT_EQ(coloured->getProgressTimer()->getColor().r, 255);
}

TEST_F(TovikTutorialActionsTest, FadeInOutFlashesTheNodeAndItsDescendantsTheirCountOfTimes) {
    // Two fades with different counts run side by side: two flashes on the foreground, and three
    // on the header, which is the number used when the action gives no value.
    act(action("fadeInOut", "_foreground", "", 2));
    act(action("fadeInOut", "_header"));
    // A frame of zero length lets the new fades take their first step without time passing, which
    // shows that the node goes dark at once.
    frame(0);
    engine::Node* deep = screen->m_foreground->getChildren().at(0);
    EXPECT_EQ(deep->getOpacity(), 0) << "out at once";
    // At 1.65 s the two flashes are over and the third of the header is still running. Another 0.5
    // s ends that as well, so both counts are pinned by time.
    run(1.65f);
    EXPECT_EQ(deep->getOpacity(), 255) << "two flashes and the last fade in are over";
    EXPECT_LT(screen->m_header->getOpacity(), 255) << "a third flash runs";
    run(0.5f);
    EXPECT_EQ(screen->m_header->getOpacity(), 255);
}

TEST_F(TovikTutorialActionsTest, NotificationsGoToTheNodeOrToEveryone) {
    engine::Node* target = nullptr;
    // This observer is bound to the header, so it must not hear a post addressed to another node.
    // The recorder shows the other side: a post to the footer does not reach it either, while one
    // without a node does.
    const auto registration = NQS::NotificationCenter::m_sharedInstance.observe(
        "showMe", screen->m_header,
        [&](const std::string&, const NQS::NotificationData&) { target = screen->m_header; });
    act(action("notification", "_footer", "showMe"));
    EXPECT_EQ(target, nullptr) << "to the footer only";
    EXPECT_EQ(recorder.count("showMe"), 0);
    act(action("notification", "", "showMe"));
    EXPECT_EQ(recorder.count("showMe"), 1);
    // The payload repeats the notification's own name under "notificationId", as the tool posts in
    // these tests do.
    EXPECT_EQ(recorder.last("showMe")->texts.at("notificationId"), "showMe");
}

TEST_F(TovikTutorialActionsTest, HintsWaitWhileAToolIsHeldAndAnimationsAreDroppedDuringARoomChange) {
    TutorialAction hint = action("animation", "", "hint");
    // Only an action that allows suspension waits while a tool is held, so the flag has to be set
    // for this hint.
    hint.allowSuspend = true;
    post("tool.touchBegan", payload({{"notificationId", "tool.touchBegan"}}));
    EXPECT_TRUE(screen->isHintSuspended());
    EXPECT_EQ(act(hint), "waits");
    // The hint was not kept by the screen but refused with "waits". After the tool is back in
    // place it has to be handed in again, and then it plays.
    post("tool.backInPlace", payload({{"toolId", "veg1"}}));
    EXPECT_TRUE(contains(act(hint), "action=runAnimation name=hint"));
    EXPECT_EQ(screen->getHintAnimation(), "hint");
    EXPECT_TRUE(screen->isAnimationRunning("hint"));
    // A second touch arrives while the hint is playing. It has to stop the running timeline as
    // well as hold back new ones, and a rejected tool lifts the suspension just as a returned one
    // does.
    post("tool.touchBegan", payload({{"notificationId", "tool.touchBegan"}}));
    EXPECT_FALSE(screen->isAnimationRunning("hint")) << "stopped at the touch";
    post("tool.reject", payload({{"toolId", "veg1"}}));
    EXPECT_FALSE(screen->isHintSuspended());

    // Elsewhere an unknown animation name ends in the illegal name message. While the room is
    // changing the action is dropped before the name is looked at, so the same name gives no
    // failure.
    ASSERT_TRUE(screen->moveToLocation("kitchen"));
    EXPECT_TRUE(contains(act(action("animation", "", "nope")), "dropped")) << "no check while the room changes";
}

TEST_F(TovikTutorialActionsTest, TheGuidePopsInOnceAndOutWithTheExitSound) {
    TovikTutorialStage* stage = screen->getStage("a");
    // The guide's timeline is chosen by the stage that the action belongs to. guideShown then
    // keeps a second stageHelp from playing it again, until stageHelpOut clears the flag.
    EXPECT_TRUE(contains(act(action("stageHelp")), "action=helpIn name=guideHelp.a"));
    EXPECT_TRUE(stage->guideShown);
    EXPECT_EQ(act(action("stageHelp")), "no line") << "once";
    // The script gives this stage no exit sound, so one is set on the stage object before the
    // guide leaves.
    stage->exitSound = "sounds/pet/rewardFly.wav";
    EXPECT_TRUE(contains(act(action("stageHelpOut")), "action=helpOut name=guideHelpOut.a"));
    EXPECT_TRUE(androidlog::contains("QV", "action=playSound sound=sounds/pet/rewardFly.wav"));
    EXPECT_FALSE(stage->guideShown);
    EXPECT_EQ(act(action("stageHelpOut")), "no line");
    EXPECT_TRUE(contains(act(action("noSuchType")), "unknown action type=noSuchType")) << "only counted";
}

TEST_F(TovikTutorialActionsTest, TheBarsAndTheLevelMoveOnlyTheTutorialPet) {
    // The hunger frame is the first child and the bar the second, hence index 1. The level star
    // has its bar as the first child.
    auto* hunger = dynamic_cast<NQProgressBar*>(screen->m_needParentHunger->getChildren().at(1));
    ASSERT_NE(hunger, nullptr);
    auto* xp = dynamic_cast<NQProgressBar*>(screen->m_levelProgressParent->getChildren().at(0));
    ASSERT_NE(xp, nullptr);
    TutorialAction need = action("setNeed", "", "Hunger", 100);
    // With a duration of 0 the bar goes to its value at once, so a tenth of a second is enough
    // before reading it.
    need.duration = 0;
    act(need);
    run(0.1f);
    EXPECT_FLOAT_EQ(hunger->getPercentage(), 100);
    // 48 is the highest level accepted, as 49 is refused in the table of messages. Level, label
    // and bar are changed by the one action, and its log line names both updates.
    TutorialAction level = action("setLevel", "", "", 48);
    EXPECT_TRUE(contains(act(level), "setLevel value=48 label updated progress bar updated"));
    EXPECT_EQ(screen->tutorialPet().getCurrentLevel(), 48);
    EXPECT_EQ(screen->m_levelLabel->getString(), "48");
    TutorialAction toXp = action("setXp", "", "", 100);
    toXp.duration = 0;
    act(toXp);
    run(0.1f);
    EXPECT_EQ(screen->tutorialPet().getXp(), 100);
    EXPECT_FLOAT_EQ(xp->getPercentage(), 100);
}

TEST_F(TovikTutorialActionsTest, AnXpRewardFliesUnderTheHeaderAndItsArrivalEndsACollectStage) {
    TutorialAction reward = action("xpInfluence", "", "", 7);
    // The action asks for size 7, yet influenceSize ends up as 1, so the requested number is not
    // taken over as it is.
    reward.size = 7;
    act(reward);
    EXPECT_EQ(screen->influenceSize, 1);
    InfluenceSprite* sprite = screen->getLastRewardSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), screen->m_header);
    EXPECT_EQ(sprite->getZOrder(), 3000);
    // The sprite must not apply its value when it lands, because the XP shown here belongs to the
    // tutorial's pet and not to the player's.
    EXPECT_FALSE(sprite->getApplyOnArrival());
    post("CreateInfluence", payload({{"influenceeId", "hearts"}, {"influenceId", "9"}}));
    EXPECT_EQ(screen->getLastRewardSprite(), sprite) << "no icon, nothing";

    // Two moves lead from "a" past "b" to "c", the stage whose end type is collectXp. The arrival
    // post finishes the stage without waiting for the sprite to fly.
    screen->moveToNextStage();
    screen->moveToNextStage();
    ASSERT_EQ(screen->getCurrentStage()->config.stageName, "c");
    post("xpInfluenceArived", payload({}));
    EXPECT_TRUE(screen->getStage("c")->finished);
    EXPECT_TRUE(pet.changes.empty()) << "the real pet keeps its XP";
}

TEST_F(TovikTutorialActionsTest, ToolsLoadOnceAndOutfitsFillThePanelOnlyInTheirRoom) {
    // The Hats category is refused in the living room, so the test goes to the dress-up room
    // first. One second lets the room change finish before its tools are looked up.
    ASSERT_TRUE(screen->moveToLocation("dressup"));
    run(1);
    engine::Node* loaded = NQLayer::getChildByProperty(screen->m_tools, "name", "dressup");
    ASSERT_NE(loaded, nullptr);
    // Removes the tools that came with the room. The first loadTools then has to bring them back
    // and the second has to notice that they are there, which leaves one set and not two or none.
    loaded->removeFromParent();
    act(action("loadTools"));
    act(action("loadTools"));
    EXPECT_EQ(NQLayer::getChildrenWithProperty(screen->m_tools, "name", "dressup")->count(), 1u) << "once a room";
    EXPECT_TRUE(
        contains(act(action("openDressupCategory", "", "Hats")), "openCategories location=dressup category=Hats"));
    const PostRecorder::Post* items = recorder.last("dressup.items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->texts.at("ccbi"), "ccb/CCBs/UI/UI_dressupInventory.ccbi");
    // The "clear" entry travels with the item list in the same post, so what the panel held before
    // and what comes next are settled together.
    EXPECT_EQ(items->texts.at("clear"), "1");
    EXPECT_EQ(byId("closeDUPanel")->getScale(), 0);
}

TEST_F(TovikTutorialActionsTest, ItemDescriptionsTakeLevelsFromTheRealPetAndStockFromTheTutorialPet) {
    // Flattens an item's description into notification name and parameter text, for example
    // "dressupItem.price" and "price=100". A notification without parameters stays in the map with
    // an empty text, so count() can still find it.
    auto entries = [&](const std::string& item) {
        engine::Dictionary* notifications =
            dynamic_cast<engine::Dictionary*>(screen->buildDressupItem(item)->objectForKey("notifications"));
        std::map<std::string, std::string> out;
        for (const auto& [name, value] : notifications->entries()) {
            std::string parameters;
            for (const auto& [key, text] : dynamic_cast<engine::Dictionary*>(value)->entries()) {
                parameters += key + "=" + dynamic_cast<engine::String*>(text)->text();
            }
            out[name] = parameters;
        }
        return out;
    };
    // Three items cover the three answers: outfit13 is owned and has no price, outfit2 is not
    // owned and costs 100, and outfit20 needs level 5. The level lock takes the place of the
    // price, so a locked item shows no cost.
    auto owned = entries("outfit13");
    EXPECT_EQ(owned.count("dressupItem.available"), 1u);
    EXPECT_EQ(owned.count("dressupItem.price"), 0u);
    auto unowned = entries("outfit2");
    EXPECT_EQ(unowned.at("dressupItem.price"), "price=100");
    EXPECT_EQ(unowned.count("dressupItem.isNew"), 1u);
    auto locked = entries("outfit20");
    EXPECT_EQ(locked.at("dressupItem.level"), "level=5");
    EXPECT_EQ(locked.count("dressupItem.price"), 0u);

    // The first argument selects the panel and also forms the name of the post, here
    // "kitchenMarket.items", so markets and the dress-up panel share one way of listing items.
    screen->buildDressupItems("kitchenMarket", "Tools");
    const PostRecorder::Post* market = recorder.last("kitchenMarket.items");
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->texts.at("ccbi"), "ccb/CCBs/UI/UI_kitchenMarketInventory.ccbi");
}

TEST_F(TovikTutorialActionsTest, PressingTheOwnedOutfitWearsItStoresItAndEndsItsStage) {
    NQS::UserDataService::instance()->put("TutorialSelectedOutfit", "");
    // Stage "b" ends on the use of the tool outfit13, so it has to be current for the press below
    // to finish it.
    screen->moveToNextStage();
    ASSERT_EQ(screen->getCurrentStage()->config.stageName, "b");
    screen->dressupItemPressed(find("tid", "item2"));
    EXPECT_EQ(recorder.count(NQDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification("Outfits")), 0)
        << "an unowned item does nothing";
    // The pressed overlay has no name of its own; its parent cell says that it belongs to
    // outfit13. The press must therefore look upwards from the node it is given.
    screen->dressupItemPressed(find("tid", "available"));
    const PostRecorder::Post* worn =
        recorder.last(NQDressUpNodeT<engine::Node>::getDressUpCategoryInPlaceNotification("Outfits"));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->texts.at("categoryId"), "Outfits");
    // The cell's place in the panel; the content's pet wears its first
    // outfit at 1, so the fixture's cell sits at 0, where nothing is worn.
    EXPECT_EQ(worn->texts.at("index"), "0");
    EXPECT_EQ(NQS::UserDataService::instance()->get("TutorialSelectedOutfit"), "outfit13");
    EXPECT_TRUE(screen->getStage("b")->finished);
    // The item stays pending after the press until "becomeVisible" is posted. Only then are the
    // item's own notification and the pet's reaction sent, and the pending name is cleared so that
    // they are not repeated.
    EXPECT_EQ(screen->getPendingItem(), "outfit13");
    post("becomeVisible", payload({}));
    EXPECT_EQ(recorder.count("dressupItemBecomeVisible"), 1);
    EXPECT_TRUE(screen->isAnimationRunning("Impressed"));
    EXPECT_EQ(screen->getPendingItem(), "");

    // A marker is stored first so that a change can be seen. Pressing the node marked
    // "undressOnClick" must not replace the stored outfit, although it names outfit13 too.
    NQS::UserDataService::instance()->put("TutorialSelectedOutfit", "alreadyUsed");
    screen->dressupItemPressed(find("tid", "under"));
    EXPECT_EQ(NQS::UserDataService::instance()->get("TutorialSelectedOutfit"), "alreadyUsed");
}

TEST_F(TovikTutorialActionsTest, CategoriesShowOnlyShirtsWithTheirOverlaysOff) {
    screen->categoryPressed();
    EXPECT_TRUE(find("tid", "shirts")->isVisible());
    EXPECT_FALSE(find("tid", "hats")->isVisible());
    EXPECT_TRUE(find("tid", "emptyGroup")->isVisible()) << "a group without children is left";
    EXPECT_TRUE(screen->isAnimationRunning("leftPanelEnter"));
    // The node given is the button's inner one, while the overlays are its siblings. The search
    // has to go up to the node with "toolButtonId" and look down from there; the pet's node has no
    // such parent and gets null.
    screen->turnOffOverlays(find("tid", "inner"));
    EXPECT_FALSE(find("tid", "quantity")->isVisible());
    EXPECT_FALSE(find("tid", "lock")->isVisible());
    EXPECT_EQ(screen->getOverlay(find("tid", "inner"), "quantity"), find("tid", "quantity"));
    EXPECT_EQ(screen->getOverlay(find("tid", "character"), "quantity"), nullptr);
}

TEST_F(TovikTutorialActionsTest, TheGuitarPausesTheMusicOnItsVisitUntilItsUseOrItsReturn) {
    // Counts all pause and resume calls made to the Java sound class so far in the test. The
    // numbers are running totals, so each step below is judged by how much they grow.
    auto music = [] {
        return std::to_string(javatest::callsTo("EngineSound", "pauseBackgroundMusic").size()) + " paused " +
               std::to_string(javatest::callsTo("EngineSound", "resumeBackgroundMusic").size()) + " resumed";
    };
    const std::string before = music();
    ASSERT_EQ(before, "0 paused 0 resumed");
    post("tool.visit", payload({{"toolId", "guitarTool1"}}));
    EXPECT_EQ(music(), "1 paused 0 resumed");
    // Using the guitar gives the music back right away. Its return afterwards must not resume a
    // second time, while a visit that ends without use is resumed by the return itself.
    screen->consumeTool("guitarTool1", 1);
    EXPECT_EQ(music(), "1 paused 1 resumed");
    post("tool.backInPlace", payload({{"toolId", "guitarTool1"}}));
    EXPECT_EQ(music(), "1 paused 1 resumed") << "used: nothing to give back";
    post("tool.visit", payload({{"toolId", "guitarTool1"}}));
    post("tool.backInPlace", payload({{"toolId", "guitarTool1"}}));
    EXPECT_EQ(music(), "2 paused 2 resumed") << "put back unused";
    // The two posts together add one pause: an ordinary tool leaves the music alone, and the phone
    // being switched on stops it.
    post("tool.visit", payload({{"toolId", "veg1"}}));
    post("NotifMobileOn", payload({{"notificationId", "NotifMobileOn"}}));
    EXPECT_EQ(music(), "3 paused 2 resumed");
}

TEST_F(TovikTutorialActionsTest, ToolUsesReachTheStageWithTheirReactions) {
    // The tool's use is reported straight to the screen, without a drag, and the pet's giggle has
    // to start within that call.
    screen->consumeTool("veg1", 1);
    EXPECT_TRUE(screen->isAnimationRunning("giggle1"));
    // Switching the phone on sends one "NotifMobileRun". Switching it off must not send another,
    // so the count is the same after both.
    post("NotifMobileOn", payload({{"notificationId", "NotifMobileOn"}}));
    EXPECT_EQ(recorder.count("NotifMobileRun"), 1);
    post("NotifMobileOff", payload({{"notificationId", "NotifMobileOff"}}));
    EXPECT_EQ(recorder.count("NotifMobileRun"), 1);
    // A post without a dictionary has to end in a logic_error that names the missing part. The
    // line after the call runs only if nothing was thrown, and it then fails the test.
    try {
        screen->onToolVisit(NQS::NotificationData(nullptr));
        ADD_FAILURE() << "no payload";
    } catch (const std::logic_error& fault) {
        EXPECT_TRUE(contains(fault.what(), "payload.dictionary"));
    }
}

} // namespace

namespace {

// The edition's own script on its own layouts: every action names a type,
// node, animation, room and category the screen has, so no fault of the
// script reaches a player.
TEST(TovikTutorialContentTest, EveryActionOfTheEditionsScriptFindsWhatItNames) {
    testsupport::AlertCapture capture;
    // This test stands outside the fixture: it reads the edition's folder directly, with no layout
    // or script of its own, so it breaks when the content and the screen drift apart.
    const fs::path content = fs::path(testsupport::sourceFolder(__FILE__)) / "../../../content/edition2";
    javatest::setState("RepositoryService.assetsDir", content.string());
    engine::FileUtils::instance().setContentRoot(content.string());
    engine::Scene* scene = testsupport::startRunningScene();
    RealPet pet;
    Screen* screen = Screen::create(pet);
    ASSERT_NE(screen, nullptr);
    scene->addChild(screen->getView());
    // Every type in this list has to occur in the script and the script may use no other, so a new
    // action type has to be added here together with a stage that uses it.
    const Names types = {"setVisibleOn",
                         "setVisibleOff",
                         "scale1",
                         "scale0",
                         "fadeInOut",
                         "block",
                         "unblock",
                         "dimm",
                         "undimm",
                         "notification",
                         "animation",
                         "stageHelp",
                         "stageHelpOut",
                         "setNeed",
                         "setLevel",
                         "setXp",
                         "xpInfluence",
                         "loadTools",
                         "openDressupCategory",
                         "setEnterHouseRoom"};
    // The dress-up room is missing on purpose, since setEnterHouseRoom refuses it as a target.
    const Names houseRooms = {"kitchen", "bedroom", "bathroom", "livingroom"};
    const Names outfitsRoomCategories = {"Outfits", "Hats", "Accessories", "Beards"};
    std::set<std::string> used;
    int checked = 0;
    // Follows the stages in playing order through their next links. If "welcome" were renamed the
    // loop would not run at all, which the count after it turns into a failure.
    for (TovikTutorialStage* stage = screen->getStage("welcome"); stage != nullptr; stage = stage->next) {
        // Actions played on coming back to a stage are kept in a list of their own. Both lists are
        // joined so that a wrong name in the rarer one is found too.
        std::vector<TutorialAction> all = stage->config.actions;
        all.insert(all.end(), stage->config.actionsAfterBack.begin(), stage->config.actionsAfterBack.end());
        for (const TutorialAction& action : all) {
            const std::string where = stage->config.stageName + " " + action.type;
            EXPECT_NE(std::find(types.begin(), types.end(), action.type), types.end()) << where;
            // An empty node is left to the action's own rules, since several types work without
            // one. A name that is given must resolve on the freshly opened screen.
            if (!action.node.empty()) {
                EXPECT_NE(screen->getNode(action.node), nullptr) << where;
            }
            if (action.type == "animation") {
                EXPECT_TRUE(screen->hasAnimation(action.name)) << where;
            }
            if (action.type == "stageHelp") {
                // Both timelines are checked at the entrance, because the guide that comes in for
                // a stage also has to be able to leave it. The names use the guide of the stage
                // itself, so a stage may have a different one.
                EXPECT_TRUE(screen->hasAnimation(stage->guideName + "Help." + stage->config.stageName)) << where;
                EXPECT_TRUE(screen->hasAnimation(stage->guideName + "HelpOut." + stage->config.stageName)) << where;
            }
            if (!action.sound.empty()) {
                // Any action may carry a sound, whatever its type, so this check depends on the
                // sound alone. An empty path from the lookup means that the file was not found.
                EXPECT_FALSE(NQS::CMService::lookForFile(action.sound).empty()) << where;
            }
            if (action.type == "block" || action.type == "unblock") {
                // The edition blocks only what the screen's own layout holds.
                EXPECT_NE(NQLayer::getChildByProperty(screen->getView(), "toolId", action.node + "Blocker"), nullptr)
                    << where;
            }
            if (action.type == "setEnterHouseRoom") {
                EXPECT_NE(std::find(houseRooms.begin(), houseRooms.end(), action.name), houseRooms.end()) << where;
            }
            if (action.type == "openDressupCategory") {
                EXPECT_NE(std::find(outfitsRoomCategories.begin(), outfitsRoomCategories.end(), action.name),
                          outfitsRoomCategories.end())
                    << where;
            }
            used.insert(action.type);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // Comparing the two sets catches both directions: a type the script uses but the list lacks,
    // and a listed type that no stage uses any more.
    EXPECT_EQ(used, std::set<std::string>(types.begin(), types.end())) << "the script uses every action type";
    testsupport::stopRunningScene(scene);
}

} // namespace
