/*
 * Opens the pickers for drawing pages, textures and backgrounds from the running paint screen and
 * checks what a choice does to the canvas, the paint engine and the model. A test goes through the
 * same controller handlers as the menu buttons, finds an item by its tag and hands it to the
 * picker. Time has to pass between the steps, because a picker slides in and out and ignores input
 * while it switches or closes. The fixture points the app's external files folder at an empty
 * scratch directory before the screen opens.
 */
#include "paint/scene/SceneTest.h"

#include "nqs/dictionary/NQDictionary.h"
#include "paint/pickers/BackgroundSelectionModalViewController.h"
#include "paint/pickers/DrawingSelectionModalViewController.h"
#include "paint/pickers/MoreBrushesModalMenuController.h"

#include <engine/Image.h>

#include <filesystem>

using namespace painttest;

namespace {

class PaintPickers : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The final slash matters: file names are appended to this path directly.
        m_documents = testing::TempDir() + "paint_pickers_documents/";
        // Emptied for each test, so a lastImage.png from an earlier one cannot add a button.
        std::filesystem::remove_all(m_documents);
        std::filesystem::create_directories(m_documents);
        javatest::setState("ApplicationService.externalFilesDir", m_documents);
        ASSERT_NE(openScreen(), nullptr);
        run(0.1f);
    }
    // Calls the given menu handler and returns the picker once it has slid in, or null with a
    // recorded failure if something else is open. It uses EXPECT because ASSERT cannot be used in
    // a function that returns a value. The picker is not retained, so the pointer is good just
    // while it is open.
    template <class Picker> Picker* open(void (PaintSceneViewController::*handler)(engine::Object*)) {
        (controller()->*handler)(nullptr);
        run(1.05f); // slid in
        auto* picker = dynamic_cast<Picker*>(controller()->getCurrentOpenBaseModal());
        EXPECT_NE(picker, nullptr);
        return picker;
    }
    DrawingSelectionModalViewController* openPages() {
        return open<DrawingSelectionModalViewController>(&PaintSceneViewController::galleryMenuItemPressed);
    }
    BackgroundSelectionModalViewController* openBackgrounds() {
        return open<BackgroundSelectionModalViewController>(&PaintSceneViewController::backgroundsMenuItemPressed);
    }
    static engine::MenuItem* item(NQSlideMenu* menu, int tag) {
        for (engine::Node* child : menu->getChildren())
            if (child->getTag() == tag) return dynamic_cast<engine::MenuItem*>(child);
        // Also null when the tagged child is no menu item, so a wrong tag reaches the picker as a
        // null item.
        return nullptr;
    }
    // The position of a category in the model's list, which is also the tag of its menu item; -1
    // if the name is not configured.
    static int category(const std::string& name) {
        engine::Array* categories = PaintModel::sharedModel()->getDrawingCategoriesArray();
        for (unsigned i = 0; i < categories->count(); ++i)
            if (static_cast<DrawingCategoryDescriptor*>(categories->objectAtIndex(i))->getName() == name)
                return static_cast<int>(i);
        return -1;
    }
    // Some paint in the middle of the window, straight on the canvas.
    void paintSomething() {
        // Bypasses brush mode and touches, so it works the same whatever tool is selected.
        paintEngine()->fillColorFrom(engine::Point{kWidth / 2, kHeight / 2}, engine::Color4B{200, 10, 10, 255});
    }
    bool canvasEmpty() const {
        // Checks each byte of the pixels, so a colour left behind under zero alpha would count as
        // paint too.
        for (std::uint8_t byte : paintEngine()->getCanvas()->canvas().pixels())
            if (byte != 0) return false;
        return true;
    }
    std::string m_documents;
};

} // namespace

TEST_F(PaintPickers, ClearLeavesAnEmptyCanvasWithoutAPage) {
    showSamplePage("animals", 0);
    paintSomething();
    DrawingSelectionModalViewController* picker = openPages();
    ASSERT_NE(picker, nullptr);
    // A real tap on the category's thumbnail.
    engine::MenuItem* clear = item(picker->getCategoriesMenu(), category("clear"));
    press(clear);
    run(1.5f);
    EXPECT_EQ(controller()->getCurrentOpenBaseModal(), nullptr);
    EXPECT_EQ(paintEngine()->getCurrentPaintImageName(), nullptr);
    EXPECT_TRUE(canvasEmpty());
    // The view moves away while a picker is open; back at the origin, it is ready for drawing
    // again.
    EXPECT_EQ(m_view->getPosition(), (engine::Point{0, 0}));
}

TEST_F(PaintPickers, EveryPageChoiceClearsTheCanvasAlsoTheSamePageAgain) {
    // The second round picks the page that is already shown, which must clear the paint just as a
    // change of page does.
    for (int round = 0; round < 2; ++round) {
        paintSomething();
        // Makes sure there is paint to lose; otherwise the check at the end of the round would
        // prove nothing.
        ASSERT_NE(painted(engine::Point{kWidth / 2, kHeight / 2}).a, 0);
        DrawingSelectionModalViewController* picker = openPages();
        ASSERT_NE(picker, nullptr);
        picker->categorySelected(item(picker->getCategoriesMenu(), category("animals")));
        ASSERT_NE(picker->getPagesMenu(), nullptr);
        // During the switch a page is ignored.
        picker->paintingSelected(item(picker->getPagesMenu(), 1));
        EXPECT_EQ(controller()->getCurrentOpenBaseModal(), picker);
        // Lets the switch from categories to pages finish, after which the same call is accepted.
        run(0.55f);
        picker->paintingSelected(item(picker->getPagesMenu(), 1));
        run(1.5f);
        EXPECT_EQ(controller()->getCurrentOpenBaseModal(), nullptr);
        ASSERT_NE(paintEngine()->getCurrentPaintImageName(), nullptr);
        // The name held by the engine may carry a path, so just the file name is looked for. Tag 1
        // in "animals" stands for animals1.png.
        EXPECT_NE(std::string(paintEngine()->getCurrentPaintImageName()->getCString()).find("animals1.png"),
                  std::string::npos);
        EXPECT_EQ(painted(engine::Point{kWidth / 2, kHeight / 2}).a, 0) << "round " << round;
    }
}

TEST_F(PaintPickers, TheBackgroundColoursCategorySetsTheColourAndNoPage) {
    showSamplePage("shapes", 1);
    DrawingSelectionModalViewController* picker = openPages();
    picker->categorySelected(item(picker->getCategoriesMenu(), category("bg_colors")));
    run(0.55f);
    // This category offers the background colours in place of pages, and an item's tag is the
    // index into that list, so tag 1 gives the colour at index 1.
    ASSERT_EQ(picker->getPagesMenu()->getChildren().size(), 4u);
    picker->paintingSelected(item(picker->getPagesMenu(), 1));
    run(1.5f);
    auto* sky = static_cast<ColorDescriptor*>(model().getBgColorsArray()->objectAtIndex(1));
    EXPECT_EQ(paintEngine()->getColor(), sky->getColor3B());
    // The page from "shapes" shown at the start has to go, not just its background.
    EXPECT_EQ(paintEngine()->getCurrentPaintImageName(), nullptr);
}

TEST_F(PaintPickers, BackFromThePagesReturnsToTheCategoriesThenCloses) {
    DrawingSelectionModalViewController* picker = openPages();
    picker->categorySelected(item(picker->getCategoriesMenu(), category("shapes")));
    run(0.55f);
    // The first press leads from the pages to the categories. It needs its 0.55 s too, since a
    // second press during the switch would come while the picker is busy.
    picker->backButtonPressed(nullptr);
    run(0.55f);
    EXPECT_EQ(picker->getPagesMenu(), nullptr);
    EXPECT_FALSE(picker->isBusy());
    picker->backButtonPressed(nullptr);
    run(1.1f);
    EXPECT_EQ(controller()->getCurrentOpenBaseModal(), nullptr);
}

TEST_F(PaintPickers, TheTexturePickerKeepsItsScrollAndIgnoresCloseWhileClosing) {
    auto* picker = open<MoreBrushesModalMenuController>(&PaintSceneViewController::moreBrushesPressed);
    ASSERT_NE(picker, nullptr);
    // Scrolls away from the start, so a choice that rebuilt or reset the menu would show in the
    // check below.
    picker->getTexturesMenu()->setShift(30);
    picker->selectedBrush(item(picker->getTexturesMenu(), 2));
    EXPECT_EQ(model().getCurrentBrushTextureIndex(), 2);
    EXPECT_FLOAT_EQ(picker->getTexturesMenu()->getShift(), 30);
    // The choice has already begun the close by itself, so this press must not start a second one.
    // Had it been obeyed, the view would have left its place one window height up by 0.35 s.
    picker->backButtonPressed(nullptr);
    run(0.35f);
    EXPECT_EQ(m_view->getPosition().y, kHeight); // still up: the close was ignored
    run(1.2f);
    EXPECT_EQ(controller()->getCurrentOpenBaseModal(), nullptr);
    EXPECT_NE(paintEngine()->getTextureFileName().find("chalk_texture.png"), std::string::npos);
}

TEST_F(PaintPickers, TheBackgroundPickerLaysOutThePictureButtonsItHas) {
    struct Case {
        bool camera, gallery, last, stored;
        std::vector<float> places; // of the shown buttons, parts of the width
    };
    // The last-image button needs both its flag and a stored file: the first row lacks the file
    // and shows two buttons, the second has it and shows three. In the last row the file is there
    // but the flag is off, so no button is shown. A last-image button standing alone sits at 0,
    // while a gallery button alone is centred at 0.5.
    const std::vector<Case> cases{
        {true, true, true, false, {0.35f, 0.7f}}, {true, true, true, true, {0.175f, 0.5f, 0.835f}},
        {false, true, false, false, {0.5f}},      {true, false, true, true, {0.35f, 0.7f}},
        {false, false, true, true, {0.0f}},       {false, false, false, true, {}},
    };
    engine::Image* photo = engine::Image::createWithFile(javatest::contentDir() + "/pictures/photo.png");
    ASSERT_NE(photo, nullptr);
    photo->retain(); // across frames
    NQDictionary* configuration = model().getConfiguration();
    for (const Case& c : cases) {
        // Changes the live configuration in place, so the picker opened further down builds its
        // buttons from these values.
        configuration->setObject(engine::String::create(c.camera ? "true" : "false"), "hasCamera");
        configuration->setObject(engine::String::create(c.gallery ? "true" : "false"), "hasGallery");
        configuration->setObject(engine::String::create(c.last ? "true" : "false"), "hasLastImage");
        // Removes the file of the previous row before this one decides whether to store it.
        std::filesystem::remove(m_documents + "lastImage.png");
        if (c.stored) {
            ASSERT_TRUE(photo->saveToFile(m_documents + "lastImage.png"));
        }
        BackgroundSelectionModalViewController* picker = openBackgrounds();
        ASSERT_NE(picker, nullptr);
        std::vector<float> places;
        // No menu at all counts as no buttons; the list then stays empty and is compared by size.
        if (NQPrioritizedMenu* buttons = picker->getPictureButtonsMenu())
            for (engine::Node* button : buttons->getChildren()) places.push_back(button->getPosition().x / kWidth);
        ASSERT_EQ(places.size(), c.places.size()) << c.camera << c.gallery << c.last << c.stored;
        for (std::size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(places[i], c.places[i], 0.001);
        // Camera and gallery alone shrink the colour menu, from 0.89 to 0.69 of the height. The
        // row with nothing but a last image therefore keeps the tall menu.
        const bool pictures = c.camera || c.gallery;
        EXPECT_NEAR(picker->getColorsMenu()->getContentSize().height / kHeight, pictures ? 0.69f : 0.89f, 0.001);
        picker->backButtonPressed(nullptr);
        // The picker has to be closed before the next row opens its own.
        run(1.1f);
    }
    photo->release();
}

TEST_F(PaintPickers, AColourDropsTheBackgroundPicture) {
    engine::Image* photo = engine::Image::createWithFile(javatest::contentDir() + "/pictures/photo.png");
    // Set directly on the engine, so the test needs neither camera nor gallery to have a picture
    // to drop.
    paintEngine()->setBackgroundImage(photo);
    BackgroundSelectionModalViewController* picker = openBackgrounds();
    ASSERT_NE(picker, nullptr);
    picker->itemSelected(item(picker->getColorsMenu(), 2));
    run(1.1f);
    EXPECT_EQ(paintEngine()->getBackgroundImage(), nullptr);
    auto* yellow = static_cast<ColorDescriptor*>(model().getBgColorsArray()->objectAtIndex(2));
    EXPECT_EQ(paintEngine()->getColor(), yellow->getColor3B());
    EXPECT_EQ(controller()->getCurrentOpenBaseModal(), nullptr);
}

TEST_F(PaintPickers, AnOpenPickerSwallowsTouchesAndTheButtonsAreIgnored) {
    openPages();
    // A mode other than bucket, so an obeyed press on the bucket would show. It is also a drawing
    // mode, so the drag below would leave paint at its midpoint (300, 600) if the picker let
    // touches through.
    model().setCurrentBrushMode(kBrushModeBig);
    controller()->bucketMenuItemPressed(nullptr);
    EXPECT_EQ(model().getCurrentBrushMode(), kBrushModeBig);
    drag(engine::Point{300, 500}, engine::Point{300, 700});
    EXPECT_EQ(painted(engine::Point{300, 600}).a, 0);
}
