/*
 * Loads a layout of text fields and drives their native edit boxes with touches and typed text,
 * checking what each field shows, keeps and posts. The fixture's recorder collects the
 * notifications, and posted() flattens them to "name text" strings that the tests compare in
 * order. A field builds its box when it enters the stage. Where it has a display label, the label
 * takes the typed text at once, while the box is corrected a frame or two later, so tests step
 * frames before they read the box.
 */
#include "../FrameworkTest.h"
#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/labels/NQLabelBMFont.h"
#include "framework/nodes/NQScale9Sprite.h"
#include "framework/widgets/NQEditBox.h"

#include <engine/EditBox.h>
#include <engine/GLView.h>
#include <engine/NinePatchSprite.h>
#include <engine/Sprite.h>
#include <engine/layout/NodeLoader.h>

namespace {

// A sprite with custom properties, standing for the layout sprite class.
class TestCursor : public engine::Sprite,
                   public CcbNode<TestCursor, CCBDynamicPropertiesLoader<engine::SpriteLoader>>,
                   public engine::CCBDynamicProperties {
public:
    static TestCursor* create() {
        return engine::createAutoreleased(new TestCursor(), [](TestCursor& sprite) { return sprite.init(); });
    }
};

class EditBoxes : public FrameworkTest {
protected:
    // The loader has to be registered before the layout is read, because that is when the reader
    // looks up how to create a TestCursor.
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = new TestScreen();
        TestCursor::registerCcbNodeLoader(screen->getLibrary());
        ASSERT_TRUE(screen->initWithCcbNamed("widgets/editboxes.ccbi"));
        m_scene->addChild(screen->getView());
        // Gives up the reference that new returned. This waits until the view is on the scene,
        // since the tests go on using the bare pointer.
        screen->release();
        frame();
        posts.listen({"characterName.editingDidBegin", "characterName.textChanged", "characterName.editingDidEnd",
                      "characterName.return", "nickname.editingDidBegin", "nickname.textChanged",
                      "nickname.editingDidEnd", "nickname.return", "bare.editingDidBegin", "bare.editingDidEnd"});
        named = find("named");
        ASSERT_NE(named, nullptr);
        ASSERT_NE(named->getEditBox(), nullptr);
    }
    NQEditBox* find(const std::string& key) const {
        // Gives null both when no node has the key and when the node is not an NQEditBox.
        return dynamic_cast<NQEditBox*>(NQLayer::getChildByProperty(screen->getView(), "key", key));
    }
    static void tap(engine::Point at) {
        engine::GLView* view = engine::Director::instance().getOpenGLView();
        view->sendTouch(engine::TouchPhase::Began, 1, at);
        view->sendTouch(engine::TouchPhase::Ended, 1, at);
    }
    // The texts posted with the notifications, in order: "name text".
    std::vector<std::string> posted() const {
        std::vector<std::string> out;
        for (const auto& post : posts.posts) {
            engine::String* text = post.second ? post.second->valueForKey("text") : nullptr;
            out.push_back(post.first + " " + (text ? text->text() : "<none>"));
        }
        return out;
    }
    // Works only for a field with a display label; the "native" field, for one, has none.
    std::string label() const { return named->getDisplayLabel()->getString(); }

    TestScreen* screen = nullptr;
    NQEditBox* named = nullptr;
    Recorder posts;
};

TEST_F(EditBoxes, TheFieldIsBuiltFromItsPartsWhenItsEntryFinishes) {
    engine::EditBox* box = named->getEditBox();
    EXPECT_EQ(box->getParent(), named);
    EXPECT_EQ(box->getContentSize(), (engine::Size{200, 40}));
    EXPECT_EQ(box->getText(), "Momo");
    EXPECT_EQ(box->getFontColor(), (engine::Color3B{10, 20, 30}));
    EXPECT_EQ(box->getPlaceHolder(), "Name");
    EXPECT_EQ(box->getPlaceholderFontColor(), (engine::Color3B{40, 50, 60}));
    EXPECT_EQ(box->getInputFlag(), engine::EditBoxInputFlag::InitialCapsWord);
    EXPECT_EQ(box->getReturnType(), engine::KeyboardReturnType::Done);
    EXPECT_EQ(box->getMaxLength(), 12);
    EXPECT_EQ(box->getDelegate(), named);

    // The backgrounds moved into the box; the two text labels are gone.
    std::size_t backgrounds = 0;
    // The box may hold other children too, so only those of the background class are counted.
    for (engine::Node* child : box->getChildren()) {
        if (dynamic_cast<NQScale9Sprite*>(child) != nullptr) ++backgrounds;
    }
    EXPECT_EQ(backgrounds, 2u);
    EXPECT_EQ(NQLayer::getChildByProperty(named, "usage", "text"), nullptr);
    EXPECT_EQ(NQLayer::getChildByProperty(named, "usage", "placeholder"), nullptr);
    ASSERT_NE(named->getCursor(), nullptr);
    // The cursor stays with the field but is hidden until editing begins.
    EXPECT_FALSE(named->getCursor()->isVisible());

    // With a display label the box only types, out of sight, and the node
    // takes the touches.
    EXPECT_EQ(box->getPosition(), (engine::Point{-1000, -1000}));
    EXPECT_TRUE(screen->getTouchableNodeManager().isTouchableNodeRegistered(named));
    EXPECT_TRUE(posts.posts.empty()) << "building posts nothing";
}

// Three posts frame an edit: begin with the old text, one change with the new one, and end with
// the text that is kept.
TEST_F(EditBoxes, ClosingTheKeyboardPostsTheFinalText) {
    tap({300, 300});
    engine::EditBox* box = named->getEditBox();
    ASSERT_TRUE(box->isKeyboardOpen());
    box->typeText("la");
    EXPECT_EQ(label(), "Momola");
    // The cursor sits at the right end of the label's text, half way up.
    const engine::Rect text = named->getDisplayLabel()->boundingBox();
    EXPECT_EQ(named->getCursor()->getPosition(), (engine::Point{text.getMaxX(), text.getMidY()}));
    EXPECT_FLOAT_EQ(named->getCursor()->getPosition().x, 70);
    // The cursor starts hidden, so without this line the check after closing would pass even if
    // closing did nothing to it.
    named->getCursor()->setVisible(true); // as a timeline of ".editingDidBegin" would
    box->closeKeyboard();
    EXPECT_EQ(posted(),
              (std::vector<std::string>{"characterName.editingDidBegin Momo", "characterName.textChanged Momola",
                                        "characterName.editingDidEnd Momola"}));
    EXPECT_FALSE(named->getCursor()->isVisible());
    frame();
    EXPECT_EQ(box->getText(), "Momola");

    // The return key is told, then the keyboard closes.
    tap({300, 300});
    box->pressReturn();
    EXPECT_EQ(posted().back(), "characterName.editingDidEnd Momola");
    // The entry before the last one is the return post, which shows that it is sent before the end
    // post.
    EXPECT_EQ(posted()[posted().size() - 2], "characterName.return Momola");
}

// An empty text is allowed while typing but not as a result. Closing brings back the last kept
// text, in the label and in the end post at once.
TEST_F(EditBoxes, AnErasedNameComesBackOnClose) {
    tap({300, 300});
    engine::EditBox* box = named->getEditBox();
    box->replaceTypedText("");
    EXPECT_EQ(label(), "");
    box->closeKeyboard();
    EXPECT_EQ(label(), "Momo");
    EXPECT_EQ(posted().back(), "characterName.editingDidEnd Momo") << "the pet keeps its name";
    // The label is right as soon as the keyboard closes, while the box gets the restored text only
    // with the following frames.
    frames(2);
    EXPECT_EQ(box->getText(), "Momo");
}

TEST_F(EditBoxes, ACharacterTheFontCannotShowIsRefused) {
    tap({300, 300});
    engine::EditBox* box = named->getEditBox();
    // These two bytes are one character in UTF-8. The label never shows it.
    box->typeText("\xc3\xa9"); // é
    EXPECT_EQ(label(), "Momo");
    // A refused character still posts a change, but with the valid text and not with what was
    // typed.
    EXPECT_EQ(posted().back(), "characterName.textChanged Momo");
    frames(2);
    EXPECT_EQ(box->getText(), "Momo") << "the box goes back to the last valid text";

    // Nothing showable at all: the label keeps its text, and so does the
    // box once the keyboard closes.
    box->replaceTypedText("42");
    // Compare AnErasedNameComesBackOnClose: an empty text blanks the label, while a text of which
    // the font can show nothing leaves the label as it was.
    EXPECT_EQ(label(), "Momo");
    box->closeKeyboard();
    EXPECT_EQ(posted().back(), "characterName.editingDidEnd Momo");
    frames(2);
    EXPECT_EQ(box->getText(), "Momo");
}

// The limit covers the whole text, not just the newly typed part.
TEST_F(EditBoxes, TheTextStopsAtItsMaximumLength) {
    tap({300, 300});
    engine::EditBox* box = named->getEditBox();
    // "Momo" has 4 characters and these are 12 more, 16 in all. The maximum of 12 leaves room for
    // the first eight, a to h.
    box->typeText("abcdefghijkl");
    EXPECT_EQ(box->getText(), "Momoabcdefgh");
    EXPECT_EQ(label(), "Momoabcdefgh");
    box->closeKeyboard();
    EXPECT_EQ(posted().back(), "characterName.editingDidEnd Momoabcdefgh");
}

TEST_F(EditBoxes, WithoutADisplayLabelTheNativeFieldTakesItsOwnTouches) {
    NQEditBox* native = find("native");
    ASSERT_NE(native, nullptr);
    engine::EditBox* box = native->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(native->getDisplayLabel(), nullptr);
    // The native box sits on the screen and takes touches itself, so the node must not be
    // registered as touchable as well.
    EXPECT_FALSE(screen->getTouchableNodeManager().isTouchableNodeRegistered(native));
    // The field covers the node's box on the screen.
    const engine::Point corner = box->convertToWorldSpace({0, 0});
    EXPECT_EQ(corner, (engine::Point{600, 500}));
    EXPECT_EQ(box->getText(), "Kit");

    // Near the far side of the field, while the second tap below lands close to its corner at 600,
    // 500. Both have to open the keyboard, so the box covers the width between them.
    tap({790, 530});
    ASSERT_TRUE(box->isKeyboardOpen());
    box->typeText("ty");
    box->closeKeyboard();
    EXPECT_EQ(posted(), (std::vector<std::string>{"nickname.editingDidBegin Kit", "nickname.textChanged Kitty",
                                                  "nickname.editingDidEnd Kitty"}));

    tap({610, 510});
    box->replaceTypedText("");
    box->closeKeyboard();
    // The text that comes back is the one kept by the last close, "Kitty", and not the "Kit" from
    // the layout.
    EXPECT_EQ(posted().back(), "nickname.editingDidEnd Kitty");
    frames(2);
    EXPECT_EQ(box->getText(), "Kitty");
}

TEST_F(EditBoxes, AFieldWithoutANameOrAScreenPostsNothing) {
    NQEditBox* anonymous = find("anonymous");
    ASSERT_NE(anonymous->getEditBox(), nullptr);
    // The box is told directly that it was pressed, so the test does not depend on where the field
    // lies or on who takes its touches.
    anonymous->getEditBox()->touchDownAction();
    anonymous->getEditBox()->typeText("Bo");
    anonymous->getEditBox()->closeKeyboard();

    // A named field straight on the scene, outside any screen.
    NQEditBox* loose = NQEditBox::create();
    // This field has the name that the one before lacked, so only the missing screen can keep it
    // from posting.
    loose->setProperty("name", "characterName");
    loose->setContentSize({100, 40});
    // The normal background is required. Without it the field would build no box and there would
    // be nothing to type into.
    NQScale9Sprite* normal = NQScale9Sprite::create();
    normal->setProperty("usage", "normal");
    loose->addChild(normal);
    // Name, size and background are all set before this line, because entering the stage builds
    // the box from them.
    m_scene->addChild(loose);
    ASSERT_NE(loose->getEditBox(), nullptr);
    loose->getEditBox()->touchDownAction();
    loose->getEditBox()->typeText("Bo");
    loose->getEditBox()->closeKeyboard();
    EXPECT_TRUE(posts.posts.empty());
    // The lost post leaves a log line, unlike a mere lack of notifications.
    EXPECT_TRUE(logged("characterName.editingDidEnd not posted"));
}

TEST_F(EditBoxes, AFieldWithoutItsNormalBackgroundAlertsOnceAndStaysEmpty) {
    // The alert was raised while SetUp loaded the layout, so it is in the list before the test
    // does anything.
    EXPECT_EQ(alerts, (std::vector<std::string>{"NQEditBox: Must have a child NQScale9Sprite with $usage=normal"}));
    NQEditBox* bare = find("bare");
    EXPECT_EQ(bare->getEditBox(), nullptr);
    EXPECT_NE(NQLayer::getChildByProperty(bare, "usage", "text"), nullptr) << "its children stay";
    // Removing the node drops its parent's reference, so the test holds one until the node is back
    // on the view.
    bare->retain();
    bare->removeFromParent(false);
    screen->getView()->addChild(bare);
    bare->release();
    // Entering the stage a second time does not try the build again, so the count stays at one.
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(EditBoxes, OffStageTheFieldNeitherListensNorTakesTouches) {
    named->retain();
    named->removeFromParent(false);
    // The box itself survives the removal, but without a delegate, so typing into it would reach
    // no field.
    EXPECT_EQ(named->getEditBox()->getDelegate(), nullptr);
    EXPECT_FALSE(screen->getTouchableNodeManager().isTouchableNodeRegistered(named));
    screen->getView()->addChild(named);
    named->release();
    EXPECT_EQ(named->getEditBox()->getDelegate(), named);
    EXPECT_TRUE(screen->getTouchableNodeManager().isTouchableNodeRegistered(named));
    // A real touch at the end shows that the field works again after its return, beyond just being
    // registered.
    tap({300, 300});
    EXPECT_TRUE(named->getEditBox()->isKeyboardOpen());
}

} // namespace
