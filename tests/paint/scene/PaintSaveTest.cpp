/*
 * Checks saving the painting: the stored JPEG, the flash and camera sound that go with it, and the
 * cases where saving fails or is not offered. The platform side is played by javatest, whose state
 * strings choose the documents folder and whether saving is possible, and which records the calls
 * made to it. That state is set before the screen opens. The last test needs no screen at all: a
 * refused configuration must make the loader return null.
 */
#include "paint/scene/SceneTest.h"

#include <engine/Image.h>
#include <engine/MenuItemImage.h>
#include <engine/Sprite.h>

#include <filesystem>

using namespace painttest;

namespace {

const char* const kCamera = "Pintaluma/sounds/painter/camera.mp3";

class PaintSave : public SceneTest {
protected:
    // The folder must end in a slash when a file is looked up in it later, since the name is
    // simply appended.
    void useDocuments(const std::string& folder) {
        m_documents = folder;
        javatest::setState("ApplicationService.externalFilesDir", folder);
    }
    std::string m_documents;
};

} // namespace

TEST_F(PaintSave, AStoredPictureAfterTheFlashWithoutTheBar) {
    useDocuments(testing::TempDir() + "paint_save_documents/");
    // Removes a picture left by an earlier run, which would otherwise satisfy the check for the
    // stored file.
    std::filesystem::remove_all(m_documents);
    ASSERT_NE(openScreen(), nullptr);
    ASSERT_NE(m_view->getSaveMenuItem(), nullptr);
    showSamplePage("shapes", 0);
    controller()->bucketMenuItemPressed(nullptr);
    controller()->markerPressed(marker("red"));
    tap(onPage(360, 140));
    // The bucket's fill lands about two seconds after the tap; saving sooner would store an
    // unpainted square.
    run(2.5f);
    controller()->saveMenuItemPressed(nullptr);
    EXPECT_TRUE(controller()->isTakingSnapshot());
    EXPECT_EQ(timesPlayed(kCamera), 1);
    frame(0.01f);
    EXPECT_TRUE(controller()->getFlashSprite()->isVisible());
    controller()->saveMenuItemPressed(nullptr); // ignored while the flash runs
    EXPECT_EQ(timesPlayed(kCamera), 1);
    run(1.2f);
    EXPECT_FALSE(controller()->isTakingSnapshot());
    EXPECT_EQ(m_view->getMenusNode()->getPosition().y, 0); // raised again

    const std::string stored = m_documents + "tmp.jpg";
    ASSERT_TRUE(std::filesystem::exists(stored));
    EXPECT_EQ(javatest::callsTo("EmailComposerService", "saveToPhotoGallery").size(), 1u);
    engine::Image* picture = engine::Image::createWithFile(stored);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->getWidth(), static_cast<int>(kWidth));
    // The filled square is red; where the bar was, the white of the page.
    auto at = [&](const engine::Point& p) {
        // Window y counts up and image rows count down: in a picture 1024 rows high, y 40 is row
        // 983. Each pixel takes four bytes.
        const int y = picture->getHeight() - 1 - static_cast<int>(p.y);
        const std::uint8_t* px =
            &picture
                 ->getData()[(static_cast<std::size_t>(y) * picture->getWidth() + static_cast<std::size_t>(p.x)) * 4];
        // Alpha is fixed at 255 so that only the colour counts. The tolerance of 24 leaves room
        // for JPEG's losses.
        return engine::Color4B{px[0], px[1], px[2], 255};
    };
    EXPECT_TRUE(near(at(onPage(420, 200)), colourOf("red"), 24)); // away from the tap's sparks
    EXPECT_TRUE(near(at(engine::Point{40, 40}), engine::Color4B{255, 255, 255, 255}, 24));
}

TEST_F(PaintSave, AFailedStoreShowsNoFlashAndPlaysNoSound) {
    // No folder can be created under /proc, so the write fails even for a privileged user.
    useDocuments("/proc/paint-no-documents");
    ASSERT_NE(openScreen(), nullptr);
    controller()->saveMenuItemPressed(nullptr);
    EXPECT_EQ(timesPlayed(kCamera), 0);
    EXPECT_FALSE(controller()->getFlashSprite()->isVisible());
    EXPECT_FALSE(controller()->isTakingSnapshot());
    EXPECT_TRUE(logged("the picture was not stored"));
}

TEST_F(PaintSave, NoSaveButtonWhereThePlatformCannotSave) {
    javatest::setState("EmailComposerService.canSave", "false");
    ASSERT_NE(openScreen(), nullptr);
    EXPECT_EQ(m_view->getSaveMenuItem(), nullptr);
    for (engine::Node* item : m_view->getButtonsSlideMenu()->getChildren()) {
        auto* image = dynamic_cast<engine::MenuItemImage*>(item);
        ASSERT_NE(image, nullptr);
        auto* sprite = dynamic_cast<engine::Sprite*>(image->getNormalImage());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture()->getSourcePath().find("save_button"), std::string::npos);
    }
    // Six buttons remain, so leaving out the save button took no other with it.
    EXPECT_EQ(m_view->getButtonsSlideMenu()->getChildren().size(), 6u);
}

namespace {
// Built on the plain content fixture because it writes its own configuration instead of using the
// sample content.
class PaintSceneRefused : public PaintContentTest {};
} // namespace

TEST_F(PaintSceneRefused, AConfigurationTheModelRefusesOpensNoScreen) {
    useScratch();
    makeWindow({1, 1}, 768, 1024);
    writeConfiguration("<key>colors</key><array/>"); // no required option
    CNativeLayersFactory factory;
    factory.init();
    std::unique_ptr<INativeLayer> loader(factory.get("pintaluma"));
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->create(nullptr, nullptr), nullptr);
    EXPECT_TRUE(logged("the painting's configuration was refused"));
}
