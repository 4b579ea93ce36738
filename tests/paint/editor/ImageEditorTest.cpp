/*
 * Drives the choice of a background picture on an open painting screen: from the background
 * picker, through a simulated gallery or camera delivery, to the paint engine. A gallery picture
 * passes through the editor and becomes the background when OK is pressed, whereas a camera
 * picture does so on delivery. A picker button must be pressed before a picture is delivered,
 * since that makes the controller the pending observer, and closing the screen clears it. The
 * fixture's helpers keep to this order.
 */
#include "paint/scene/SceneTest.h"

#include "paint/editor/ImageEditorController.h"
#include "paint/pickers/BackgroundSelectionModalViewController.h"
#include "shell/gestures/CCGestureRecognizer.h"
#include "shell/imagepicker/ImagePickerController.h"

#include <engine/Image.h>
#include <engine/Sprite.h>

#include <filesystem>
#include <fstream>

using namespace painttest;

namespace {

class PaintPictures : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_documents = testing::TempDir() + "paint_pictures_documents/";
        // A lastImage.png left by an earlier test would give the picker a button that this test
        // does not expect, so the directory starts empty.
        std::filesystem::remove_all(m_documents);
        std::filesystem::create_directories(m_documents);
        javatest::setState("ApplicationService.externalFilesDir", m_documents);
        m_photo = engine::Image::createWithFile(javatest::contentDir() + "/pictures/photo.png");
        ASSERT_NE(m_photo, nullptr);
        m_photo->retain();
        ASSERT_NE(openScreen(), nullptr);
        run(0.1f);
    }
    void TearDown() override {
        engine::safeRelease(m_photo);
        SceneTest::TearDown();
    }
    // Returns null when the open modal is not the background picker. The 1.05 s are run before the
    // modal is read, so callers can press its buttons at once.
    BackgroundSelectionModalViewController* openBackgrounds() {
        controller()->backgroundsMenuItemPressed(nullptr);
        run(1.05f);
        return dynamic_cast<BackgroundSelectionModalViewController*>(controller()->getCurrentOpenBaseModal());
    }
    // The gallery picks the picture: the editor opens on it.
    ImageEditorController* pickFromGallery(engine::Image* picture) {
        BackgroundSelectionModalViewController* picker = openBackgrounds();
        EXPECT_NE(picker, nullptr);
        if (picker == nullptr) return nullptr;
        picker->galleryButtonPressed(nullptr);
        EXPECT_EQ(ImagePickerController::pendingObserver(), controller());
        ImagePickerController::deliverPick(picture, ImagePickerManipulationState{});
        return controller()->getOpenEditor();
    }
    // The size of the sample texture overlays, which a background must have.
    static engine::Size textureSize() { return engine::Size{kWidth, kHeight}; }

    std::string m_documents;
    engine::Image* m_photo = nullptr;
};

} // namespace

TEST_F(PaintPictures, AGalleryPickOpensTheEditorWhoseOkGivesTheBackgroundAndTheLastImage) {
    ImageEditorController* editor = pickFromGallery(m_photo);
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor->getParent(), nullptr);
    EXPECT_EQ(paintEngine()->getBackgroundImage(), nullptr);
    // Touches go to the editor, not the painting below.
    drag(engine::Point{300, 500}, engine::Point{300, 700});
    // Alpha 0 halfway along the drag shows that no stroke reached the canvas.
    EXPECT_EQ(painted(engine::Point{300, 600}).a, 0);

    editor->doneButtonPressed(nullptr);
    EXPECT_EQ(editor->getParent(), nullptr);
    EXPECT_EQ(controller()->getOpenEditor(), nullptr);
    engine::Image* background = paintEngine()->getBackgroundImage();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getWidth(), static_cast<int>(textureSize().width));
    EXPECT_EQ(background->getHeight(), static_cast<int>(textureSize().height));
    EXPECT_NE(paintEngine()->getBackgroundSprite(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(m_documents + "lastImage.png"));
    EXPECT_EQ(controller()->getCurrentOpenBaseModal(), nullptr);
    EXPECT_EQ(m_view->getPosition(), (engine::Point{0, 0}));
    run(0.5f);

    // The stored picture is offered next time, and taken again.
    BackgroundSelectionModalViewController* picker = openBackgrounds();
    ASSERT_NE(picker->getLastImageButton(), nullptr);
    // Cleared first, so that a background found below can have come from the last image alone.
    paintEngine()->setBackgroundImage(nullptr);
    picker->lastImageButtonPressed(nullptr);
    run(1.1f);
    EXPECT_NE(paintEngine()->getBackgroundImage(), nullptr);
}

TEST_F(PaintPictures, ACameraPictureOfAnySizeShowsAtOnceAtTheTexturesSize) {
    // A landscape shape, a single pixel and a wide strip: the background's width must come out the
    // same for the three.
    const std::vector<std::pair<int, int>> sizes{{640, 480}, {1, 1}, {2000, 300}};
    for (const auto& [w, h] : sizes) {
        BackgroundSelectionModalViewController* picker = openBackgrounds();
        // Four bytes per pixel, so 640 x 480 takes 1,228,800. The cast comes first so that the
        // product is worked out in size_t rather than int.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4, 200);
        engine::Image* picture = engine::Image::createWithRawData(std::move(pixels), w, h, false);
        ASSERT_NE(picker, nullptr);
        picker->cameraButtonPressed(nullptr);
        ImagePickerController::deliverPick(picture, ImagePickerManipulationState{});
        EXPECT_EQ(controller()->getOpenEditor(), nullptr);
        EXPECT_EQ(controller()->getCurrentOpenBaseModal(), nullptr) << w << "x" << h;
        engine::Image* background = paintEngine()->getBackgroundImage();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getWidth(), static_cast<int>(textureSize().width));
        run(0.1f);
    }
}

TEST_F(PaintPictures, BackReportsTheCancelAtOnceThenFadesWithoutTakingTouches) {
    ImageEditorController* editor = pickFromGallery(m_photo);
    ASSERT_NE(editor, nullptr);
    // The editor's parent is still read after the fade has taken it off the screen, so the test
    // holds a reference until then.
    editor->retain();
    editor->backButtonPressed(nullptr);
    EXPECT_EQ(controller()->getOpenEditor(), nullptr);
    EXPECT_FALSE(engine::Director::instance().getTouchDispatcher()->isRegistered(editor));
    EXPECT_FALSE(editor->isListening());
    // At 0.4 s the fade is under way with the editor still attached; by 0.6 s in total it is gone.
    run(0.4f);
    EXPECT_NE(editor->getParent(), nullptr);
    EXPECT_LT(editor->getPictureNode()->getOpacity(), 255);
    run(0.2f);
    EXPECT_EQ(editor->getParent(), nullptr);
    editor->release();
    EXPECT_EQ(paintEngine()->getBackgroundImage(), nullptr);
    // The background picker stays open for another choice.
    EXPECT_NE(controller()->getCurrentOpenBaseModal(), nullptr);
}

TEST_F(PaintPictures, ThePanKeepsThePictureOverTheWindowAndTheZoomWithinItsLimits) {
    ImageEditorController* editor = pickFromGallery(m_photo);
    ASSERT_NE(editor, nullptr);
    engine::Sprite* picture = editor->getPictureNode();
    const engine::Point placed = picture->getPosition();
    // 0.607 is 0.107 plus one half: the picture is placed half a window height above the bar line
    // checked below.
    EXPECT_NEAR(placed.y, kHeight * 0.607f, 0.01);

    // A narrow, low picture: its left edge on the window's, its bottom on the bar line.
    editor->panGestureStarted();
    editor->onPan(0, -500, 0, 0, 0);
    const engine::Rect box = picture->boundingBox();
    EXPECT_NEAR(box.origin.x, 0, 0.01);
    EXPECT_NEAR(box.origin.y, kHeight * 0.107f, 0.01);

    qvServices::CCGestureRecognizer* gestures = qvServices::CCGestureRecognizer::Instance();
    gestures->notifyPinchStarted();
    // The scale runs from 1 to almost 4, yet the picture must stop between 2.1 and 2.3, so the
    // upper limit decides the result and not the fingers.
    for (float scale = 1.0f; scale < 4.0f; scale += 0.05f) gestures->notifyPinch(scale, kWidth / 2, kHeight / 2);
    EXPECT_LT(picture->getScale(), 2.3f);
    EXPECT_GT(picture->getScale(), 2.1f);
    // A new pinch has to begin here, because the scale starts from 1 again. It shrinks to about
    // 0.1, and the picture must stop just above 1.
    gestures->notifyPinchStarted();
    for (float scale = 1.0f; scale > 0.1f; scale -= 0.05f) gestures->notifyPinch(scale, kWidth / 2, kHeight / 2);
    EXPECT_GT(picture->getScale(), 1.0f);
    EXPECT_LT(picture->getScale(), 1.1f);

    // Zoomed, a larger picture may be dragged only as far as keeps the window covered.
    gestures->notifyPinchStarted();
    for (float scale = 1.0f; scale < 1.9f; scale += 0.05f) gestures->notifyPinch(scale, kWidth / 2, kHeight / 2);
    editor->panGestureStarted();
    editor->onPan(0, 5000, -5000, 0, 0);
    const engine::Rect zoomed = picture->boundingBox();
    EXPECT_GE(zoomed.origin.x, -zoomed.size.width);
    EXPECT_LE(zoomed.origin.x, 0.01);
    // A left edge at or below 0 and a right edge at or beyond kWidth together mean that the
    // window's width is covered; 0.01 allows for rounding.
    EXPECT_GE(zoomed.origin.x + zoomed.size.width, kWidth - 0.01);
}

TEST_F(PaintPictures, APictureArrivingAfterTheScreenClosedIsDropped) {
    BackgroundSelectionModalViewController* picker = openBackgrounds();
    ASSERT_NE(picker, nullptr);
    picker->galleryButtonPressed(nullptr);
    // The screen goes while a pick is pending. The observer must be cleared, or the delivery would
    // reach a controller whose screen is closed.
    closeScreen();
    EXPECT_EQ(ImagePickerController::pendingObserver(), nullptr);
    ImagePickerController::deliverPick(m_photo, ImagePickerManipulationState{});
    run(0.1f);
}

TEST_F(PaintPictures, ClosingWithTheEditorOpenIsClean) {
    ASSERT_NE(pickFromGallery(m_photo), nullptr);
    closeScreen();
    run(0.6f);
    EXPECT_TRUE(m_scene->getChildren().empty());
}

TEST_F(PaintPictures, ALastImageThatDoesNotReadOffersNoButton) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // picker opens and tries to read it.
    std::ofstream(m_documents + "lastImage.png") << "not a picture";
    BackgroundSelectionModalViewController* picker = openBackgrounds();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getLastImageButton(), nullptr);
    EXPECT_TRUE(logged("does not read"));
}
