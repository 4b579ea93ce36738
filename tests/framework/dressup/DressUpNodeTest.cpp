// Wearable items: a category choosing one item, undress-on-click, the
// stored state (user data or tutorial variables, written only on change),
// undress and dress, the state found when the screen is built, tools
// dropped back home, the texture sprite's pictures and the picture chooser.
#include "../touch/TouchTest.h"

#include "core/log/CVarsContainer.h"
#include "framework/dressup/NQDressUpNode.h"
#include "framework/dressup/NQDressUpSprite.h"
#include "framework/dressup/NQDressUpTextureSprite.h"
#include "framework/dressup/NQMultiImagesNode.h"
#include "framework/sprites/NQSpriteBase.h"
#include "nqs/services/UserDataService.h"

#include <engine/Bool.h>
#include <engine/ParticleSystem.h>
#include <engine/Texture.h>

#include <algorithm>

namespace {

// A screen that can report tools as locked.
class DressUpScreen : public TouchScreen {
public:
    // The node is ignored: the flag answers for whichever tool is asked about, so a test can flip
    // it between two drops that are otherwise the same.
    bool isToolLocked(engine::Node*) override { return locked; }
    bool locked = false;
};

// Stands in for the pet screens' tool sprite when it is dropped.
class StandInTool : public engine::Node, public NQDressUpDropToolInterface {
public:
    // The tool is put in the autorelease pool before it is returned, so a test passes it straight
    // into a payload and releases nothing. A tool counts as back home when home and at are equal;
    // {0, 0} with {10, 0} is one let go elsewhere.
    static StandInTool* create(engine::Point home, engine::Point at, int index, bool hasIndex = true) {
        auto* tool = new StandInTool;
        tool->m_home = home;
        tool->m_at = at;
        tool->m_index = index;
        tool->m_hasIndex = hasIndex;
        tool->autorelease();
        return tool;
    }
    engine::Point getDropHomePoint() override { return m_home; }
    engine::Point getDropPosition() override { return m_at; }
    // When the tool has no index, the caller's variable is left untouched, so only the return
    // value tells whether index may be read.
    bool getDropIndex(int& index) override {
        if (m_hasIndex) index = m_index;
        return m_hasIndex;
    }

private:
    engine::Point m_home, m_at;
    int m_index = 0;
    bool m_hasIndex = true;
};

NQS::UserDataService& userData() { return *NQS::UserDataService::instance(); }
NQS::CVarsContainer& vars() { return *NQS::CVarsContainer::instance(); }

// The pairs are written key first, while setObject takes the object first. An empty list gives an
// empty dictionary, which is a different input from the null that post() sends by default.
engine::Dictionary* payload(std::initializer_list<std::pair<const char*, engine::Object*>> entries) {
    engine::Dictionary* dictionary = engine::Dictionary::create();
    for (const auto& entry : entries) dictionary->setObject(entry.second, entry.first);
    return dictionary;
}
// Without a second argument the notification data wraps a null dictionary, which is how the plain
// "shirtBlue.enter" posts are sent.
void post(const std::string& name, engine::Dictionary* data = nullptr) {
    NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(data));
}
engine::String* text(const std::string& value) { return engine::String::create(value); }

class DressUpTest : public TouchTest {
protected:
    // Builds the screen and looks up its items. Stored state and tutorial variables must be set
    // before this call, because the items read them while the screen is built. It returns void, as
    // the ASSERT macros require. A test that opens a second screen first removes the old one from
    // the scene, and each pointer below then refers to the new screen.
    void open() {
        screen = new DressUpScreen();
        ASSERT_TRUE(screen->initWithCcbNamed("dressup/items.ccbi"));
        m_scene->addChild(screen->getView());
        // Drops the reference from new. The screen is still used after this, so from here on it
        // lives only as long as its view stays on the scene.
        screen->release();
        red = find<NQDressUpNode>(screen, "shirtRed");
        blue = find<NQDressUpNode>(screen, "shirtBlue");
        cap = find<NQDressUpNode>(screen, "cap");
        glasses = find<NQDressUpNode>(screen, "glasses");
        bow = find<NQDressUpNode>(screen, "bow");
        hat = find<NQDressUpTextureSprite>(screen, "hat");
        frames = find<NQMultiImagesNode>(screen, "frame");
        ASSERT_TRUE(red && blue && cap && glasses && bow && hat && frames);
        // The particles have to be the first child of the red shirt in the layout; with another
        // child there the cast gives null and the next line reports it.
        sparkle = dynamic_cast<engine::ParticleSystem*>(red->getChildren().at(0));
        ASSERT_NE(sparkle, nullptr);
    }
    // Called after open(), so that the posts made while the screen is built stay out of the
    // record. A test that wants those uses a recorder of its own before open().
    void listen() {
        recorder.listen({"becomeVisible", "becomeNotVisible", "Shirts.becomeVisible", "Shirts.becomeNotVisible",
                         "Hats.becomeVisible", "Hats.becomeNotVisible", "dressupInit", "BowsNotification"});
    }
    // "<name> <toolId>" for each recorded post.
    std::vector<std::string> posts() const {
        // A post without a payload, or with one that has no "toolId", is listed by its bare name.
        // That is how the category posts such as "Shirts.becomeVisible" appear in the expected
        // lists.
        std::vector<std::string> out;
        for (const auto& p : recorder.posts) {
            engine::String* toolId = p.second != nullptr ? p.second->valueForKey("toolId") : nullptr;
            out.push_back(p.first + (toolId != nullptr ? " " + toolId->text() : ""));
        }
        return out;
    }
    // The same, sorted: items hear a category in the centre's owner order.
    std::vector<std::string> sortedPosts() const {
        std::vector<std::string> out = posts();
        std::sort(out.begin(), out.end());
        return out;
    }
    // Lists the recorded writes as "key=value", so a put of "hat.TextureIndex" and "2" becomes
    // "hat.TextureIndex=2". Tests call javatest::clearCalls() first to leave out what happened
    // before the step they look at.
    static std::vector<std::string> puts() {
        std::vector<std::string> out;
        for (const javatest::JavaCall& call : javatest::callsTo("UserDataService", "put")) {
            std::string line;
            for (const std::string& arg : call.args) line += (line.empty() ? "" : "=") + arg;
            out.push_back(line);
        }
        return out;
    }
    static std::size_t saves() { return javatest::callsTo("UserDataService", "save").size(); }
    // A sprite without a texture gives an empty path, so a comparison fails with a message instead
    // of reading through null.
    static std::string textureOf(engine::Sprite* sprite) {
        return sprite->getTexture() != nullptr ? sprite->getTexture()->getSourcePath() : "";
    }
    // The length is compared first because the sizes are unsigned: a text of 3 with a tail of 5
    // would otherwise wrap to a huge start position, and compare would throw.
    static bool endsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    // Plain pointers into the current screen, set by open() and owned by the scene. After
    // m_scene->removeAllChildren() they must not be used until open() has run again.
    DressUpScreen* screen = nullptr;
    NQDressUpNode *red = nullptr, *blue = nullptr, *cap = nullptr, *glasses = nullptr, *bow = nullptr;
    NQDressUpTextureSprite* hat = nullptr;
    NQMultiImagesNode* frames = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    Recorder recorder;
};

TEST_F(DressUpTest, ATaggedToolPutsItsItemOnAndTakesTheOtherOfTheCategoryOff) {
    open();
    listen();
    javatest::clearCalls();
    post("shirtBlue.enter");
    EXPECT_TRUE(blue->isVisible());
    EXPECT_FALSE(red->isVisible());
    // The expected lists are in byte order, where a capital letter sorts before a small one, so
    // the "Shirts." entries come ahead of "becomeNotVisible".
    EXPECT_EQ(sortedPosts(), (std::vector<std::string>{"Shirts.becomeNotVisible", "Shirts.becomeVisible",
                                                       "becomeNotVisible shirtRed", "becomeVisible shirtBlue"}))
        << "every item of the category hears the sender's notification";
    EXPECT_EQ(userData().get("shirtBlue.2"), "visible");
    // The red shirt was already hidden by the layout, yet its state is written: nothing was stored
    // for it, so the stored value does change.
    EXPECT_EQ(userData().get("shirtRed.1"), "not visible");

    // The same again only re-announces the worn item: nothing is written
    // twice.
    recorder.posts.clear();
    // The call log only grows between clears, so an equal list of puts and an equal count of saves
    // afterwards prove that the second post wrote nothing.
    const std::size_t savesBefore = saves();
    const std::vector<std::string> putsBefore = puts();
    post("shirtBlue.enter");
    EXPECT_TRUE(blue->isVisible());
    // Compared with the first time only "Shirts.becomeVisible" is gone. The items still repeat
    // their own state, and the shirt that stays off still announces it for the category.
    EXPECT_EQ(sortedPosts(), (std::vector<std::string>{"Shirts.becomeNotVisible", "becomeNotVisible shirtRed",
                                                       "becomeVisible shirtBlue"}));
    EXPECT_EQ(puts(), putsBefore);
    EXPECT_EQ(saves(), savesBefore);

    // Item 1 swaps them back and plays its particles.
    post("shirtRed.enter");
    EXPECT_TRUE(red->isVisible());
    EXPECT_FALSE(blue->isVisible());
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(userData().get("shirtRed.1"), "visible");
    EXPECT_EQ(userData().get("shirtBlue.2"), "not visible");
}

TEST_F(DressUpTest, UndressOnClickTakesTheWornItemOffOnlyWhenTheNotificationAsks) {
    struct Case {
        const char* name;
        engine::Object* undressOnClick; // null: no entry
        bool stillWorn;
    };
    for (const Case& c : {Case{"no entry", nullptr, true}, Case{"false", engine::Bool::create(false), true},
                          Case{"true", engine::Bool::create(true), false}}) {
        SCOPED_TRACE(c.name);
        open();
        // The first post puts item 2 on, and the second stands for a click on the item already
        // worn. Only the second carries the flag, since the rule concerns a choice that repeats
        // the worn item.
        post("ShirtsNotification", payload({{"index", text("2")}}));
        ASSERT_TRUE(blue->isVisible());
        engine::Dictionary* again = payload({{"index", text("2")}});
        if (c.undressOnClick != nullptr) again->setObject(c.undressOnClick, "undressOnClick");
        post("ShirtsNotification", again);
        EXPECT_EQ(blue->isVisible(), c.stillWorn);
        // Taking the blue shirt off does not bring the red one back: the category is simply left
        // empty.
        EXPECT_FALSE(red->isVisible());
        EXPECT_EQ(userData().get("shirtBlue.2"), c.stillWorn ? "visible" : "not visible");
        // The three cases share one fixture, so the screen and both stored shirts are cleared
        // here. Otherwise the next open() would start from what this case stored and not from the
        // layout.
        m_scene->removeAllChildren();
        userData().remove("shirtBlue.2");
        userData().remove("shirtRed.1");
    }
}

TEST_F(DressUpTest, AMissingIndexSelectsTheFirstSlotAndAnItemWithoutIndexIsKeptUnderDotZero) {
    open();
    // The key is the item's id, a dot and its index, with 0 in place of an index the layout does
    // not give.
    EXPECT_EQ(cap->getUserDataId(), "cap.0");
    // Without "index" the category chooses 0: no shirt matches, both stay off.
    post("ShirtsNotification", payload({}));
    EXPECT_EQ(blue->getSelectedIndex(), 0);
    // The shirts have the indexes 1 and 2, so a choice of 0 matches neither and the whole category
    // is taken off.
    EXPECT_FALSE(red->isVisible() || blue->isVisible());
    // A tool dropped back home takes the worn cap off.
    post("cap.tooldropped", payload({{"toolObj", StandInTool::create({5, 5}, {5, 5}, 0)}}));
    EXPECT_FALSE(cap->isVisible());
    EXPECT_EQ(userData().get("cap.0"), "not visible");
}

TEST_F(DressUpTest, TutorialModeWritesOnlyTheTutorialVariables) {
    // Set before open(), since the mode decides where the items look for their stored state while
    // the screen is built.
    vars().setVar("tutorialModeTovik", 1.0f);
    userData().put("shirtRed.1", "visible"); // the user's own state is not read in tutorial mode
    open();
    EXPECT_FALSE(red->isVisible());
    javatest::clearCalls();
    post("shirtRed.enter");
    // A texture sprite keeps two values: the picture chosen, under "hat.TextureIndex", and whether
    // that picture is worn, under a key that ends in the index. Index 4 therefore writes "hat.4"
    // as well.
    post("HatsNotification", payload({{"index", text("4")}}));
    EXPECT_TRUE(red->isVisible());
    EXPECT_EQ(vars().getStringVar("tutorial.shirtRed.1"), "visible");
    EXPECT_EQ(vars().getStringVar("tutorial.shirtBlue.2"), "not visible");
    EXPECT_EQ(vars().getStringVar("tutorial.hat.TextureIndex"), "4");
    EXPECT_EQ(vars().getStringVar("tutorial.hat.4"), "visible");
    EXPECT_TRUE(puts().empty());
    EXPECT_EQ(saves(), 0u);
    EXPECT_EQ(userData().get("shirtRed.1"), "visible");

    // Any other value of the variable is the user data again.
    vars().setVar("tutorialModeTovik", 0.5f);
    post("shirtBlue.enter");
    EXPECT_EQ(userData().get("shirtBlue.2"), "visible");
}

TEST_F(DressUpTest, UndressThenDressPutsBackExactlyWhatWasWorn) {
    open();
    post("shirtBlue.enter");
    // The bow is put on by a drop at home with its own index 1. The cap and the glasses are worn
    // from the layout and the blue shirt from the post above, so the four items are worn for
    // different reasons.
    post("bow.tooldropped", payload({{"toolObj", StandInTool::create({0, 0}, {0, 0}, 1)}}));
    ASSERT_TRUE(blue->isVisible() && cap->isVisible() && glasses->isVisible() && bow->isVisible());
    // Forgets the writes made while dressing, so that puts() at the end covers only undress and
    // dress.
    javatest::clearCalls();

    post("undressCharacter");
    EXPECT_FALSE(blue->isVisible() || cap->isVisible());
    EXPECT_TRUE(glasses->isVisible()) << "ignoreUndress";
    EXPECT_TRUE(bow->isVisible()) << "the bow listens to its own names";
    post("undressBaby");
    EXPECT_FALSE(bow->isVisible());

    post("dressCharacter");
    EXPECT_TRUE(blue->isVisible() && cap->isVisible() && glasses->isVisible());
    // The red shirt was off before the undressing. Dressing restores what each item remembers and
    // does not simply show them all.
    EXPECT_FALSE(red->isVisible());
    EXPECT_FALSE(bow->isVisible());
    post("dressBaby");
    EXPECT_TRUE(bow->isVisible());
    EXPECT_TRUE(puts().empty()) << "undress and dress change nothing stored";
}

TEST_F(DressUpTest, TheStoredStateWinsOverTheLayoutWhenTheScreenIsBuilt) {
    userData().put("shirtRed.1", "visible");
    userData().put("cap.0", "not visible");
    // Listens before open() because these posts are sent while the screen is being built; a
    // recorder started afterwards would miss them.
    Recorder early;
    early.listen({"dressupInit", "Shirts.becomeVisible"});
    open();
    EXPECT_TRUE(red->isVisible()) << "hidden in the layout, stored worn";
    EXPECT_FALSE(cap->isVisible()) << "worn in the layout, stored off";
    EXPECT_TRUE(glasses->isVisible()) << "nothing stored: the layout's visibility";
    EXPECT_FALSE(blue->isVisible());
    EXPECT_FALSE(sparkle->isVisible() || sparkle->isActive()) << "an item found worn does not play its particles";

    std::vector<std::string> inits;
    for (const auto& p : early.posts) {
        if (p.first != "dressupInit") continue;
        inits.push_back(p.second->valueForKey("toolId")->text() + "." + p.second->valueForKey("index")->text());
        EXPECT_EQ(p.second->valueForKey("notificationId")->text(), "dressupInit");
    }
    // Only items found worn report themselves. The cap and the blue shirt are off and send
    // nothing, and the hat reports index 1, its starting picture.
    EXPECT_EQ(inits, (std::vector<std::string>{"shirtRed.1", "glasses.3", "hat.1"}));
    // The red shirt's category post comes before the first "dressupInit", so a listener for the
    // category hears of the worn item first.
    EXPECT_EQ(early.names(),
              (std::vector<std::string>{"Shirts.becomeVisible", "dressupInit", "dressupInit", "dressupInit"}));
    EXPECT_EQ(red->getRememberedVisible(), true);
    EXPECT_EQ(cap->getRememberedVisible(), false);
}

TEST_F(DressUpTest, ADroppedToolCountsOnlyAtHome) {
    open();
    post("shirtRed.enter");
    ASSERT_TRUE(red->isVisible());
    listen();
    // Each of the five drops misses a condition for taking off the red shirt, index 1: no payload,
    // a plain node, 10 units from home, index 2, and a tool that gives no index. The sixth drop
    // below meets them all and takes the shirt off.
    post("shirtRed.tooldropped");
    post("shirtRed.tooldropped", payload({{"toolObj", engine::Node::create()}}));
    post("shirtRed.tooldropped", payload({{"toolObj", StandInTool::create({0, 0}, {10, 0}, 1)}}));
    post("shirtRed.tooldropped", payload({{"toolObj", StandInTool::create({0, 0}, {0, 0}, 2)}}));
    post("shirtRed.tooldropped", payload({{"toolObj", StandInTool::create({0, 0}, {0, 0}, 0, false)}}));
    EXPECT_TRUE(red->isVisible());
    EXPECT_TRUE(recorder.posts.empty()) << "no tool, not a dress-up tool, away from home, another index, no index";
    post("shirtRed.tooldropped", payload({{"toolObj", StandInTool::create({0, 0}, {0, 0}, 1)}}));
    EXPECT_FALSE(red->isVisible());

    // "onClickDressUp": the drop puts the item in place, unless the screen
    // holds the tool locked.
    recorder.posts.clear();
    screen->locked = true;
    // The tool's index 7 differs from the bow's 1. For the red shirt a differing index made the
    // drop void, but an "onClickDressUp" item accepts it, so only the lock can hold this drop
    // back.
    post("bow.tooldropped", payload({{"toolObj", StandInTool::create({0, 0}, {0, 0}, 7)}}));
    EXPECT_TRUE(recorder.posts.empty());
    screen->locked = false;
    post("bow.tooldropped", payload({{"toolObj", StandInTool::create({0, 0}, {0, 0}, 7)}}));
    EXPECT_TRUE(bow->isVisible());
    // The drop also causes other recorded posts, so the category's post is searched for by name
    // and not by its place in the list.
    const auto category = std::find_if(recorder.posts.begin(), recorder.posts.end(),
                                       [](const auto& p) { return p.first == "BowsNotification"; });
    ASSERT_NE(category, recorder.posts.end());
    ASSERT_NE(category->second->valueForKey("index"), nullptr);
    EXPECT_EQ(category->second->valueForKey("index")->text(), "1") << "the item's index, not the tool's";
}

TEST_F(DressUpTest, TheHatSpriteShowsTheStoredIndexAndKeepsItsPictureWhenOneIsMissing) {
    userData().put("hat.TextureIndex", "4");
    open();
    EXPECT_EQ(hat->getIndex(), 4);
    EXPECT_TRUE(endsWith(textureOf(hat), "dressup/hat_4.png")) << textureOf(hat);

    javatest::clearCalls();
    // The chosen picture 5 does not exist. The sprite logs that, keeps showing picture 4 and stays
    // worn, so a missing file never leaves the character with an empty item.
    post("HatsNotification", payload({{"index", text("5")}}));
    EXPECT_TRUE(logged("NQDressUpTextureSprite - missing file - dressup/hat_5.png in resources"));
    EXPECT_TRUE(endsWith(textureOf(hat), "dressup/hat_4.png"));
    EXPECT_TRUE(hat->isVisible());

    // Here a file is found but cannot be read as a picture. The log line differs from the one for
    // a missing file, while the result on screen is the same.
    post("HatsNotification", payload({{"index", text("6")}}));
    EXPECT_TRUE(logged("NQDressUpTextureSprite - unreadable file - dressup/hat_6.png"));
    EXPECT_TRUE(endsWith(textureOf(hat), "dressup/hat_4.png"));

    post("HatsNotification", payload({{"index", text("2")}}));
    EXPECT_TRUE(endsWith(textureOf(hat), "dressup/hat_2.png"));
    EXPECT_EQ(userData().get("hat.TextureIndex"), "2");
    EXPECT_EQ(userData().get("hat.2"), "visible");
    const std::vector<std::string> written = puts();
    // puts() covers everything since the clear above, so a count of 1 shows that the new index is
    // stored once and not again by a later step of the same change.
    EXPECT_EQ(std::count(written.begin(), written.end(), "hat.TextureIndex=2"), 1);

    // The stored index again, taken off on click: the sprite comes off.
    post("HatsNotification", payload({{"index", text("2")}, {"undressOnClick", engine::Bool::create(true)}}));
    EXPECT_FALSE(hat->isVisible());
    EXPECT_EQ(userData().get("hat.2"), "not visible");
    // Pictures that fail to load are only logged; no alert is raised for the player.
    EXPECT_TRUE(alerts.empty());
}

TEST_F(DressUpTest, TheHatSpriteStartsAtOneAndAnUnusableTemplateIsLogged) {
    open();
    EXPECT_EQ(hat->getIndex(), 1);
    EXPECT_TRUE(endsWith(textureOf(hat), "dressup/hat_1.png"));
    EXPECT_TRUE(endsWith(hat->getTextureFileName(), "dressup/hat_1.png")) << "the first of the list";
    struct Case {
        const char* pattern;
        const char* line;
    };
    // The patterns reach one check after another. "dressup/hat" has neither a dot nor an
    // underscore and reports the dot, which shows that the dot is looked for first.
    for (const Case& c : {Case{"", "NQDressUpTextureSprite - missing textureFileTemplate prop"},
                          Case{"dressup/hat", "NQDressUpTextureSprite - missing '.' in the template prop"},
                          Case{"dressup/hat.png", "NQDressUpTextureSprite - missing '_' in the template prop"}}) {
        hat->setProperty("textureFileTemplate", c.pattern);
        EXPECT_EQ(hat->getTextureFileName(), "") << c.pattern;
        EXPECT_TRUE(logged(c.line)) << c.pattern;
        // Showing the item again with no usable file name must leave the picture already loaded in
        // place.
        hat->changeVisible(true);
        EXPECT_TRUE(endsWith(textureOf(hat), "dressup/hat_1.png")) << c.pattern;
    }
}

TEST_F(DressUpTest, ThePictureChooserShowsTheChosenChildAndRemembersIt) {
    open();
    EXPECT_FALSE(frames->isVisible()) << "nothing chosen";
    EXPECT_EQ(frames->getVisibleIndex(), -1);
    EXPECT_EQ(frames->getNotification(), "frame.pressed");
    const auto& children = frames->getChildren();
    auto* sparkles = dynamic_cast<engine::ParticleSystem*>(children.at(2));
    ASSERT_NE(sparkles, nullptr);
    // Stopped by hand first, so that finding the particles active after the tap proves a restart
    // and not just that they were never stopped.
    sparkles->stopSystem();

    tap({320, 120}); // button 2
    EXPECT_EQ(frames->getVisibleIndex(), 1);
    EXPECT_TRUE(frames->isVisible());
    EXPECT_FALSE(children[0]->isVisible());
    EXPECT_TRUE(children[1]->isVisible());
    // The particles are child 2 while the chosen index is 1: they are shown along with whichever
    // picture is chosen and are not a choice themselves.
    EXPECT_TRUE(sparkles->isVisible() && sparkles->isActive()) << "particles shown and restarted";
    EXPECT_EQ(userData().get("frame.visibleIndex"), "1");

    tap({320, 120}); // the same button again hides them all
    EXPECT_EQ(frames->getVisibleIndex(), -1);
    EXPECT_FALSE(frames->isVisible());
    EXPECT_FALSE(children[1]->isVisible());
    // Choosing nothing is stored as -1 and the key is not removed, so the next entry finds an
    // explicit empty choice.
    EXPECT_EQ(userData().get("frame.visibleIndex"), "-1");

    tap({120, 120}); // button 1
    EXPECT_EQ(frames->getVisibleIndex(), 0);
    // Leaves and enters the screen again. The children reference taken above belongs to the old
    // node, so the last check asks the new one for its children.
    m_scene->removeAllChildren();
    open();
    EXPECT_EQ(frames->getVisibleIndex(), 0) << "shown again at the next entry";
    EXPECT_TRUE(frames->isVisible() && frames->getChildren()[0]->isVisible());
}

TEST_F(DressUpTest, ADressUpSpriteWaitsOnDemandAndLoadsAtOnceWhenPutOn) {
    NQSpriteBaseLoader::setEmptyTextureFilename("sprites/empty.png");
    open();
    // The read asks for background loads and so does the closet: neither
    // applies to a dress-up sprite.
    engine::Node* closet = screen->loadNode("dressup/scarf.ccbi", false, true);
    screen->getView()->addChild(closet);
    auto* scarf = find<NQDressUpSprite>(screen, "scarf");
    ASSERT_NE(scarf, nullptr);
    EXPECT_TRUE(scarf->isOnDemand());
    EXPECT_FALSE(scarf->isAsyncLoad());
    // The scarf is on the stage but not worn, so its picture has not been loaded yet.
    EXPECT_FALSE(scarf->isLoaded());
    EXPECT_NE(scarf->getFilename().find("dressup/scarf.png"), std::string::npos) << scarf->getFilename();

    post("scarf.enter");
    EXPECT_TRUE(scarf->isVisible());
    EXPECT_TRUE(scarf->isLoaded()) << "loaded at once, before any frame is drawn";
    // The width is that of the loaded picture, which could not be known while the sprite was still
    // waiting.
    EXPECT_EQ(scarf->getContentSize().width, 300);
    EXPECT_EQ(userData().get("scarf.1"), "visible");

    post("undressCharacter");
    EXPECT_FALSE(scarf->isLoaded()) << "a large picture taken off is given back";
    post("dressCharacter");
    EXPECT_TRUE(scarf->isVisible() && scarf->isLoaded());
    // Named with its class because the fixture's own member frames hides the function. The two
    // frames give a background load the chance to show up.
    FrameworkTest::frames(2);
    EXPECT_FALSE(scarf->isLoading());
}

} // namespace
