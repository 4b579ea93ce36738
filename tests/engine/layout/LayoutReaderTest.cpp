// Reading layout files: the tree, standard and custom properties, members,
// handlers, nested files and read errors.
#include "SourcePath.h"
#include "LayoutTestSupport.h"

#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace engine;
using layouttest::LayoutTest;
using layouttest::TestButton;
using layouttest::TestOwner;
using layouttest::TestRoom;

namespace {

Node* childWithTag(Node* parent, int tag) { return parent->getChildByTag(tag); }

} // namespace

TEST_F(LayoutTest, ReadsTheTreeWithItsStandardProperties) {
    TestOwner owner;
    Node* root = reader->readFile("room.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();

    auto* room = dynamic_cast<TestRoom*>(root);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getContentSize(), (Size{200, 100}));
    ASSERT_EQ(room->getChildrenCount(), 5u);

    // The star has z 2, so it is drawn last; the others keep file order.
    auto* star = dynamic_cast<Sprite*>(childWithTag(room, 7));
    ASSERT_NE(star, nullptr);
    // The child list itself is kept in drawing order. The lookups by index in these tests
    // therefore count by z first and by place in the file second.
    EXPECT_EQ(room->getChildren().back(), star);
    EXPECT_EQ(star->getZOrder(), 2);
    EXPECT_EQ(star->getPosition(), (Point{10, 80})); // from the top-left corner of a 200 x 100 parent
    EXPECT_EQ(star->getAnchorPoint(), (Point{0, 1}));
    EXPECT_FLOAT_EQ(star->getScaleX(), 2);
    EXPECT_FLOAT_EQ(star->getScaleY(), 3);
    EXPECT_FLOAT_EQ(star->getRotation(), 45);
    EXPECT_FLOAT_EQ(star->getSkewX(), 5);
    EXPECT_FLOAT_EQ(star->getSkewY(), 6);
    EXPECT_EQ(star->getColor(), (Color3B{255, 128, 0}));
    EXPECT_EQ(star->getOpacity(), 128);
    EXPECT_EQ(star->getBlendFunc(), kBlendPremultiplied);
    EXPECT_TRUE(star->isFlipX());
    EXPECT_FALSE(star->isFlipY());
    ASSERT_NE(star->getTexture(), nullptr);
    // The size comes from the picture, 6 x 4, and is not changed by the scale of 2 and 3.
    EXPECT_EQ(star->getContentSize(), (Size{6, 4}));

    // Percent of the parent, measured from the bottom-right corner; a frame
    // out of a sheet.
    Node* dot = room->getChildren()[0];
    // In a parent of 200 x 100 this is 50 percent of the width in from the right edge (200 - 100)
    // and 25 percent of the height up from the bottom.
    EXPECT_EQ(dot->getPosition(), (Point{100, 25}));
    EXPECT_FALSE(dot->isVisible());
    EXPECT_EQ(dot->getContentSize(), (Size{4, 2}));
    EXPECT_TRUE(
        dynamic_cast<Sprite*>(dot)->isFrameDisplayed(SpriteFrameCache::instance().spriteFrameByName("dot.png")));
}

TEST_F(LayoutTest, CustomPropertiesOfEachKindReachTheStoreAndOthersTheLoader) {
    Node* root = reader->readFile("room.ccbi");
    ASSERT_NE(root, nullptr) << reader->getLastError();
    auto* room = dynamic_cast<TestRoom*>(root);

    // The five entries are the ones checked below, so nothing else from the file may slip into the
    // store. A new custom property on the room in room.ccbi changes this number.
    EXPECT_EQ(room->getPropertyMap().size(), 5u);
    EXPECT_EQ(room->getCCStringProperty("name")->text(), "kitchen");
    EXPECT_EQ(room->getPropertyMap().find("name")->getKind(), CCBVariant::Kind::String);
    EXPECT_EQ(room->getIntProperty("touchPriority"), 5);
    EXPECT_EQ(room->getPropertyMap().find("touchPriority")->getKind(), CCBVariant::Kind::Int);
    EXPECT_TRUE(room->getBoolProperty("isScreen"));
    EXPECT_EQ(room->getPropertyMap().find("isScreen")->getKind(), CCBVariant::Kind::Bool);
    EXPECT_FLOAT_EQ(room->getFloatProperty("volume"), 0.25f);
    EXPECT_EQ(room->getPropertyMap().find("volume")->getKind(), CCBVariant::Kind::Float);
    EXPECT_EQ(room->getStringsProperty("ontap", ','), (std::vector<std::string>{"bounce", "pop.mp3"}));

    // A "$" point is not a custom kind: the loader gets it under its "$" name.
    EXPECT_FALSE(room->hasProperty("origin"));
    // The loader's refusal is only logged. The read goes on and still returns a tree.
    EXPECT_TRUE(Log::contains("TestRoom has no property $origin"));

    auto* play = dynamic_cast<TestButton*>(room->getChildren()[1]);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getCCStringProperty("toolId")->text(), "soap");
    // Each node has a store of its own: the "name" set on the room does not show up on its button.
    EXPECT_FALSE(play->hasProperty("name"));
}

TEST_F(LayoutTest, MembersBindToOwnerOrRootAndKeepTheirType) {
    TestOwner owner;
    Node* root = reader->readFile("room.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();
    auto* room = dynamic_cast<TestRoom*>(root);

    // The owner is offered the members by name while the tree is looked up by tag, so both ways
    // must lead to the same node.
    EXPECT_EQ(owner.m_star, root->getChildByTag(7));
    EXPECT_EQ(owner.m_label, nullptr);  // the file's m_label is a sprite, the member a TrueType label
    ASSERT_NE(room->m_hidden, nullptr); // target "root": the document root took it
    EXPECT_EQ(room->m_hidden, room->getChildren()[2]);
    ASSERT_NE(owner.m_panel, nullptr);
    EXPECT_EQ(owner.m_panel->getParent(), root);

    // Without an owner nothing binds, and the read still succeeds.
    Node* again = reader->readFile("room.ccbi");
    ASSERT_NE(again, nullptr);
    // An unbound member leaves a line in the log, which is the only trace of it when no owner was
    // given.
    EXPECT_TRUE(Log::contains("member \"m_star\" found no taker"));
}

TEST_F(LayoutTest, HandlersResolveOnTheOwnerAndUnknownOnesToNone) {
    TestOwner owner;
    Node* root = reader->readFile("room.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();

    auto* play = dynamic_cast<TestButton*>(root->getChildren()[1]);
    auto* missing = dynamic_cast<TestButton*>(root->getChildren()[2]);
    ASSERT_TRUE(play && missing);
    // The button keeps both the handler and the object to call it on. Pressing it then reaches the
    // owner with the button as sender.
    EXPECT_EQ(play->target, &owner);
    play->press();
    EXPECT_EQ(owner.presses, (std::vector<Object*>{play}));

    // This flag tells a loader that was called with no handler from one that was never called. The
    // null checks below would pass in both cases.
    EXPECT_TRUE(missing->handlerGiven);
    EXPECT_EQ(missing->handler, nullptr); // the root resolves no handlers at all
    EXPECT_EQ(missing->target, nullptr);

    // A name the owner does not know, and a handler with no owner to ask.
    const char* text = R"(<layout><node class="TestRoom">
        <node class="TestButton"><prop name="block" value="onPlayy"/></node>
      </node></layout>)";
    // The same text is read twice, once for each case. The cast gives the null pointer the type of
    // the other entry, which the braced list needs.
    for (TestOwner* asked : {&owner, static_cast<TestOwner*>(nullptr)}) {
        SCOPED_TRACE(asked ? "owner" : "no owner");
        Node* other = reader->readText(text, "unknown.ccbi", asked);
        ASSERT_NE(other, nullptr) << reader->getLastError();
        auto* button = dynamic_cast<TestButton*>(other->getChildren()[0]);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->handlerGiven);
        EXPECT_EQ(button->handler, nullptr);
        EXPECT_EQ(button->target, nullptr);
    }
    // The single press is the one made above. Neither of the two later reads may call into the
    // owner.
    EXPECT_EQ(owner.presses.size(), 1u);
}

TEST_F(LayoutTest, ControlHandlersResolveOnTheirTargetWithTheirEvents) {
    // Three cases in file order: a known handler on the owner, a name the owner does not know, and
    // a handler aimed at the root, which resolves none. The last one also leaves out its events.
    const char* text = R"(<layout><node class="TestRoom">
        <node class="TestButton"><prop name="ccControl" type="control" value="onSlide" events="0x20"/></node>
        <node class="TestButton"><prop name="ccControl" type="control" value="noSuchHandler" events="1"/></node>
        <node class="TestButton"><prop name="ccControl" type="control" value="onSlide" target="root"/></node>
      </node></layout>)";
    TestOwner owner;
    Node* root = reader->readText(text, "controls.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();

    struct Row {
        Object* target;
        bool resolved;
        unsigned events;
    };
    // The target is null whenever the handler was not resolved. The events are handed over
    // regardless: 0x20 is read as hexadecimal, the unknown handler still brings its 1, and missing
    // events count as 0.
    const Row rows[] = {{&owner, true, 0x20}, {nullptr, false, 1}, {nullptr, false, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* button = dynamic_cast<TestButton*>(root->getChildren()[i]);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->controlGiven);
        EXPECT_EQ(button->controlTarget, rows[i].target);
        EXPECT_EQ(button->controlHandler != nullptr, rows[i].resolved);
        EXPECT_EQ(button->controlEvents, rows[i].events);
    }
    // A static cast is enough here, because the loop above has already checked the type of this
    // child.
    auto* slider = static_cast<TestButton*>(root->getChildren()[0]);
    slider->slide(0x20);
    EXPECT_EQ(owner.slides, (std::vector<std::pair<Object*, unsigned>>{{slider, 0x20}}));
}

TEST_F(LayoutTest, NestedFileBecomesASubtreeWithItsOwnManager) {
    TestOwner owner;
    Node* root = reader->readFile("room.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();

    Node* panel = owner.m_panel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), (Point{30, 40})); // the outer file's properties apply last
    // The size is that of the nested file's own root, which takes the place of the node that named
    // the file.
    EXPECT_EQ(panel->getContentSize(), (Size{20, 10}));
    ASSERT_EQ(panel->getChildrenCount(), 1u);

    NQCCBAnimationManager* outer = reader->getAnimationManager();
    ASSERT_EQ(outer->getNestedManagers().size(), 1u);
    NQCCBAnimationManager* inner = outer->getNestedManagers()[0];
    EXPECT_EQ(inner->getRootNode(), panel);
    EXPECT_EQ(outer->getRootNode(), root);
    // Sequence names belong to one manager. A negative id means the name is unknown there, so the
    // outer manager does not see into the nested one.
    EXPECT_GE(inner->getSequenceId("spin"), 0);
    EXPECT_LT(outer->getSequenceId("spin"), 0);
    EXPECT_TRUE(inner->isAnimationRunning("spin")); // its auto-play started on load
    // Only the nested file is announced to the owner, with its name and its manager. The outer
    // manager is fetched from the reader instead.
    ASSERT_EQ(owner.registered.size(), 1u);
    EXPECT_EQ(owner.registered[0].first, "panel.ccbi");
    EXPECT_EQ(owner.registered[0].second, inner);
}

TEST_F(LayoutTest, NestedFilesNestUpToSixteenDeep) {
    // A chain of files, each nesting the next; the deepest holds a plain node.
    char folderTemplate[] = "/tmp/layoutchainXXXXXX";
    // mkdtemp writes the final name over the six X characters, which is why the template is an
    // array and not a pointer to a literal. It creates the folder too, and returns null if it
    // cannot.
    ASSERT_NE(mkdtemp(folderTemplate), nullptr);
    const std::string folder = std::string(folderTemplate) + "/";
    // Writes c0 up to c(files - 1), each naming the next by its full path. For 3 files, c0 holds
    // c1, c1 holds c2, and c2 has an empty root. Each stream is a temporary that closes at the end
    // of its statement, so the files are complete before the reader opens them.
    auto chain = [&](int files) {
        for (int i = 0; i < files; ++i) {
            std::string inner =
                i + 1 < files ? "<node file=\"" + folder + "c" + std::to_string(i + 1) + ".ccbi\"/>" : "";
            std::ofstream(folder + "c" + std::to_string(i) + ".ccbi")
                << "<layout><node class=\"Node\">" << inner << "</node></layout>";
        }
        return folder + "c0.ccbi";
    };
    Node* root = reader->readFile(chain(LayoutReader::kMaxNesting));
    EXPECT_NE(root, nullptr) << reader->getLastError();
    int depth = 0;
    // Follows the first child down. A nested root replaces the node that named it, so each file
    // adds exactly one level and the count equals the number of files.
    for (Node* n = root; n; n = n->getChildrenCount() ? n->getChildren()[0] : nullptr) ++depth;
    EXPECT_EQ(depth, LayoutReader::kMaxNesting);

    // The second call writes over the same files. The one that ended the first chain now names one
    // more, and this single extra level must make the whole read fail.
    EXPECT_EQ(reader->readFile(chain(LayoutReader::kMaxNesting + 1)), nullptr);
    // The limit is spelled out in this text, so a change to kMaxNesting needs a change here as
    // well.
    EXPECT_NE(reader->getLastError().find("layout files nest deeper than 16"), std::string::npos)
        << reader->getLastError();
    // The checks since the folder was made are all EXPECTs, which let the test go on after a
    // failure. An ASSERT among them could skip this cleanup.
    std::filesystem::remove_all(folder);
}

// The same file is nested in two ways, and its size follows the holder: half of the parent's 200 x
// 100 is 100 x 50, while half of the scroll view's 60 x 40 is 30 x 20.
TEST_F(LayoutTest, PercentagesOfANestedRootReferToWhatHoldsIt) {
    const char* text = R"(<layout><node class="Node">
        <prop name="contentSize" value="{200,100}"/>
        <node file="half.ccbi"/>
        <node class="ScrollView">
          <prop name="viewSize" value="{60,40}"/>
          <prop name="container" value="half.ccbi"/>
        </node>
      </node></layout>)";
    Node* root = reader->readText(text, "holders.ccbi");
    ASSERT_NE(root, nullptr) << reader->getLastError();
    EXPECT_EQ(root->getChildren()[0]->getContentSize(), (Size{100, 50}));
    auto* view = dynamic_cast<ScrollView*>(root->getChildren()[1]);
    // The view and its container are both checked before the container is used on the next line.
    ASSERT_TRUE(view && view->getContainer());
    EXPECT_EQ(view->getContainer()->getContentSize(), (Size{30, 20}));
}

TEST_F(LayoutTest, BadFilesFailWithAClearMessage) {
    // The message is a fragment that must occur somewhere in the error, not the whole text.
    // Wording around it may change without touching the table.
    struct Case {
        const char* text;
        const char* message;
    };
    // The rows go from broken XML and a wrong document shape over bad property values and types to
    // timelines and nested files. Each text has one fault, so the expected message cannot be
    // hidden by an earlier one.
    const Case cases[] = {
        {"<layout><node class=\"Gadget\"/></layout>", "unknown class \"Gadget\" (line 1)"},
        {"<layout><node class=\"Node\">", "not well-formed XML"},
        {"", "not well-formed XML"},
        {"<scene/>", "the root element is not <layout>"},
        {"<layout/>", "the layout has no <node>"},
        {"<layout><node class=\"Node\"/><node class=\"Node\"/></layout>", "one root <node>"},
        {"<layout><node/></layout>", "needs the attribute \"class\""},
        {"<layout><node class=\"Node\"><prop name=\"rotation\" value=\"a lot\"/></node></layout>",
         "angle \"a lot\" is not a number"},
        {"<layout><node class=\"Node\"><prop name=\"opacity\" value=\"300\"/></node></layout>",
         "byte \"300\" is not a whole number from 0 to 255"},
        {"<layout><node class=\"Node\"><prop name=\"position\" value=\"{1,2}\" unit=\"miles\"/></node></layout>",
         "unit \"miles\""},
        {"<layout><node class=\"Node\"><prop name=\"$speed\" value=\"2\"/></node></layout>",
         "property \"$speed\" needs a type"},
        {"<layout><node class=\"Node\"><prop name=\"x\" type=\"vector\" value=\"2\"/></node></layout>",
         "unknown type \"vector\""},
        {"<layout><node class=\"Node\"/><timeline name=\"t\" duration=\"1\"><track node=\"ghost\" "
         "property=\"position\"/></timeline></layout>",
         "unknown node \"ghost\""},
        {"<layout><node class=\"Node\" id=\"n\"/><timeline name=\"t\" duration=\"1\"><track node=\"n\" "
         "property=\"position\"><key time=\"2\" value=\"{0,0}\"/></track></timeline></layout>",
         "outside the timeline"},
        {"<layout><node class=\"Node\"/><timeline name=\"t\" duration=\"1\"><callbacks><key time=\"3\" "
         "notification=\"x\"/></callbacks></timeline></layout>",
         "callback time 3 is outside the timeline"},
        {"<layout><node class=\"Node\"/><timeline name=\"t\" duration=\"1\"><sounds><note time=\"0\"/></sounds>"
         "</timeline></layout>",
         "<note> is not allowed in <sounds>"},
        {"<layout><node class=\"Node\"/><timeline name=\"t\" duration=\"1\"/><timeline name=\"t\" "
         "duration=\"1\"/></layout>",
         "defined twice"},
        {"<layout><node file=\"nowhere.ccbi\"/></layout>", "cannot read the nested layout \"nowhere.ccbi\""},
        {"<layout><node file=\"loop_a.ccbi\"/></layout>", "includes itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without clearing, a line logged for an earlier row could satisfy the log check of this
        // one.
        Log::clear();
        EXPECT_EQ(reader->readText(c.text, "bad.ccbi"), nullptr);
        // Each error begins with the name of the file as it was passed to readText, even though no
        // such file exists on disk.
        EXPECT_NE(reader->getLastError().find("Layout bad.ccbi: "), std::string::npos) << reader->getLastError();
        EXPECT_NE(reader->getLastError().find(c.message), std::string::npos) << reader->getLastError();
        EXPECT_TRUE(Log::contains(c.message));
    }
    // A missing top-level file has its own wording, different from that of a nested file that
    // cannot be read.
    EXPECT_EQ(reader->readFile("absent.ccbi"), nullptr);
    EXPECT_NE(reader->getLastError().find("cannot read the file"), std::string::npos);
}

TEST_F(LayoutTest, DefaultLibraryKnowsTheEngineKinds) {
    // These class names are not registered by this test. They are looked up in the library the
    // fixture provides, and no owner is involved.
    const char* text = R"(<layout>
      <node class="ColorLayer">
        <prop name="contentSize" value="{50,50}" unit="percent"/>
        <prop name="color" value="10,20,30"/>
        <prop name="touchEnabled" value="true"/>
        <node class="LabelTTF"><prop name="string" value="Hi"/><prop name="fontSize" value="20"/></node>
        <node class="LabelBMFont"><prop name="string" value="ab"/></node>
        <node class="Layer"/>
      </node>
    </layout>)";
    Node* root = reader->readText(text, "kinds.ccbi");
    ASSERT_NE(root, nullptr) << reader->getLastError();
    auto* layer = dynamic_cast<ColorLayer*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), (Size{512, 384})); // half the 1024 x 768 window
    EXPECT_EQ(layer->getColor(), (Color3B{10, 20, 30}));
    EXPECT_TRUE(layer->isTouchEnabled());
    auto* label = dynamic_cast<LabelTTF*>(root->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hi");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(dynamic_cast<LabelBMFont*>(root->getChildren()[1])->getString(), "ab");
    EXPECT_NE(dynamic_cast<Layer*>(root->getChildren()[2]), nullptr);
}

namespace {

// A loader that (wrongly) reads another file with the reader it was given.
class GreedyLoader : public NodeLoader {
public:
    // Runs while the outer file is still being read. The result of the inner read is kept for the
    // test, and a plain node is returned so that the outer read can finish.
    Node* createNode(Node*, LayoutReader* reader) override {
        inner = reader->readFile("panel.ccbi");
        return Node::create();
    }
    // A non-null marker that is only compared, never followed. Finding null afterwards proves both
    // that createNode ran and that the inner read was refused.
    Node* inner = reinterpret_cast<Node*>(1);
};

} // namespace

TEST_F(LayoutTest, AReaderBusyWithAFileRefusesAnother) {
    auto* greedy = new GreedyLoader();
    greedy->autorelease();
    library->registerNodeLoader("Greedy", greedy);
    // The refusal concerns the inner read only: the outer file is still read to its end and gives
    // a tree.
    ASSERT_NE(reader->readText("<layout><node class=\"Greedy\"/></layout>", "outer.ccbi"), nullptr);
    EXPECT_EQ(greedy->inner, nullptr);
    EXPECT_TRUE(Log::contains("Layout panel.ccbi: the reader is busy with outer.ccbi"));
}

namespace {

// A loader that fails the way the application's checks do: by throwing.
class ThrowingLoader : public NodeLoader {
public:
    // The exception leaves createNode in the middle of a read, when the reader has a file open and
    // part of a tree built.
    Node* createNode(Node*, LayoutReader*) override { throw std::logic_error("broken invariant"); }
};

} // namespace

TEST_F(LayoutTest, ALoaderThatThrowsLeavesTheReaderReady) {
    auto* throwing = new ThrowingLoader();
    throwing->autorelease();
    library->registerNodeLoader("Throwing", throwing);
    // More throws than files may nest: the count of open files must come back each time.
    for (int i = 0; i <= LayoutReader::kMaxNesting; ++i) {
        // The exception passes through the reader to the caller instead of turning into a null
        // result with a message. The loop runs kMaxNesting + 1 times, so even one count lost per
        // throw would use up the limit.
        EXPECT_THROW(
            reader->readText("<layout><node class=\"Node\"><node class=\"Throwing\"/></node></layout>", "throws.ccbi"),
            std::logic_error);
    }
    TestOwner owner;
    // A file with another one nested in it is the real test of the reader's state. It would be
    // refused if the reader still counted itself busy or too deep.
    Node* root = reader->readFile("room.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();
    EXPECT_EQ(owner.registered.size(), 1u); // its nested panel read too
}

TEST_F(LayoutTest, TheDocumentedExampleReads) {
    // The path of this source file leads to the document: everything before "/tests/" is taken as
    // the project folder. Moving the test out of that folder breaks the lookup.
    std::string here = testsupport::sourcePath(__FILE__);
    std::string doc;
    ASSERT_TRUE(
        FileUtils::instance().readText(here.substr(0, here.find("/tests/")) + "/platform/engine/LAYOUT.md", doc));
    // Takes the first XML block of the document. An example placed before it would be read in its
    // place.
    std::size_t begin = doc.find("```xml\n");
    ASSERT_NE(begin, std::string::npos);
    // Skips the seven characters of the opening fence, three backticks, "xml" and the line break.
    // The search for the closing fence then starts behind the opening one and cannot find it
    // again.
    begin += 7;
    std::string example = doc.substr(begin, doc.find("```", begin) - begin);

    // The example uses class names of an application, Screen and Button. The test gives them its
    // own classes, so that the properties and handlers end up where they can be checked.
    library->registerNodeLoader("Screen", layouttest::CustomLoader<LayerLoader, TestRoom>::create());
    library->registerNodeLoader("Button", layouttest::TestButtonLoader::create());
    TestOwner owner;
    Node* root = reader->readText(example, "example.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();
    EXPECT_EQ(root->getChildrenCount(), 4u);
    auto* screen = dynamic_cast<TestRoom*>(root);
    ASSERT_NE(screen, nullptr);
    // The four custom properties in order of name, with false written as 0. These values are those
    // of the document, so editing the example means editing this line and the counts around it.
    EXPECT_EQ(screen->toString(), "backgroundMusicVolume=0.5, isPopupDialog=0, name=kitchen, touchPriority=5");
    EXPECT_EQ(reader->getAnimationManager()->getAutoPlaySequenceName(), "intro");
    EXPECT_EQ(owner.registered.size(), 1u);
}

TEST_F(LayoutTest, DirectoryOfALayoutPath) {
    // The folder keeps its last slash, so a file name can be appended directly. A path without a
    // slash has an empty folder.
    const std::pair<const char*, const char*> cases[] = {
        {"ccb/rooms/kitchen.ccbi", "ccb/rooms/"}, {"kitchen.ccbi", ""}, {"/abs/x.ccbi", "/abs/"}, {"", ""}};
    for (const auto& [path, folder] : cases) EXPECT_EQ(NQCCBLoaderInterface::extractDirectory(path), folder) << path;
}

TEST_F(LayoutTest, AFailedReadBindsNothing) {
    // The unknown class stands last on purpose. By then a member, a nested panel and a scroll
    // view's container have already been met, so the owner stays untouched only if binding and
    // announcing wait until the whole file has been read.
    const char* text = R"(<layout><node class="Node">
        <node class="Sprite" member="m_star"/>
        <node file="panel.ccbi" member="m_panel"/>
        <node class="ScrollView"><prop name="container" value="room.ccbi"/></node>
        <node class="Gadget"/>
      </node></layout>)";
    TestOwner owner;
    EXPECT_EQ(reader->readText(text, "half.ccbi", &owner), nullptr);
    EXPECT_EQ(owner.m_star, nullptr);
    EXPECT_EQ(owner.m_panel, nullptr);
    // Neither the panel named here nor the files read for the container may have been announced to
    // the owner.
    EXPECT_TRUE(owner.registered.empty());
}

TEST_F(LayoutTest, PicturesAreLookedForInTheOwnersFolderFirst) {
    const char* text = R"(<layout><node class="Node">
        <node class="Sprite"><prop name="displayFrame" file="star.jpg"/></node>
        <node class="Sprite"><prop name="displayFrame" file="star.png"/></node>
      </node></layout>)";
    TestOwner owner;
    // The pictures differ in size so that the result shows which file was taken: 5 x 3 comes from
    // the owner's folder, 6 x 4 from the path as written.
    owner.directory = "art/";
    Node* root = reader->readText(text, "art.ccbi", &owner);
    ASSERT_NE(root, nullptr) << reader->getLastError();
    EXPECT_EQ(root->getChildren()[0]->getContentSize(), (Size{5, 3})); // art/star.jpg
    EXPECT_EQ(root->getChildren()[1]->getContentSize(), (Size{6, 4})); // not in art/: as written

    // With no folder to look in, star.jpg exists nowhere on the search path. The sprite stays
    // empty with size 0 x 0 and the miss is logged, but the read does not fail.
    owner.directory.clear();
    root = reader->readText(text, "art.ccbi", &owner);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildren()[0]->getContentSize(), (Size{0, 0}));
    EXPECT_TRUE(Log::contains("Sprite File Not Found star.jpg"));
}
