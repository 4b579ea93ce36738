/*
 * Drives a sticker engine placed in a small test scene and checks what it shows after frames,
 * stickers, backgrounds and resets. The fixture writes plain square pictures as asset files;
 * frames and backgrounds reach the engine by file name, stickers as ready sprites. Removals and
 * resets run over time, so the tests move the clock on between calls, and the length of each step
 * decides whether a check sees the picture during the change or after it.
 */
#include "paint/PaintTest.h"
#include "paint/stickers/StickerEngine.h"

#include <engine/FileUtils.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>

using namespace painttest;

namespace {

class Stickers : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        // Pictures are looked up as the app's assets.
        javatest::setState("RepositoryService.assetsDir", testing::TempDir());
        engine::FileUtils::instance().setContentRoot(testing::TempDir());
        makeWindow({1, 1});
        m_stickers = StickerEngine::create();
        ASSERT_NE(m_stickers, nullptr);
        // The test holds a reference of its own, so the pointer does not depend on the scene
        // keeping its child.
        m_stickers->retain();
        m_engine = m_stickers;
        m_scene->addChild(m_stickers);
    }
    // A picture file in the assets; returns its name there.
    static std::string picture(const std::string& name, int size) {
        Picture p(size, size);
        p.rect(0, 0, size, size, {10, 200, 10, 255});
        p.save(name);
        // For "background" this gives "paint_background.png", the path the reset test expects back
        // from the engine.
        return "paint_" + name + ".png";
    }
    engine::Sprite* sticker(const engine::Point& at) {
        engine::Sprite* sprite = engine::Sprite::create(picture("sticker", 10));
        sprite->setPosition(at);
        m_stickers->addSticker(sprite);
        return sprite;
    }
    engine::Sprite* touched(const engine::Point& at) const {
        engine::Touch touch;
        // Both locations are the same point, so the touch carries no movement.
        touch.setLocations(at, at);
        return m_stickers->stickerTouched(&touch);
    }

    StickerEngine* m_stickers = nullptr;
};

TEST_F(Stickers, TheSameFrameTwiceTakesItOffAThirdTimeShowsIt) {
    const std::string frame = picture("frameA", 64);
    m_stickers->setFrameImage(frame);
    ASSERT_NE(m_stickers->getFrameSprite(), nullptr);
    EXPECT_EQ(m_stickers->getFrameSprite()->getZOrder(), 101);
    EXPECT_EQ(m_stickers->getFrameSprite()->getPosition(), (engine::Point{32, 24}));
    m_stickers->setFrameImage(frame);
    EXPECT_EQ(m_stickers->getFrameSprite(), nullptr);
    // The path is emptied along with the sprite, and the next call with the same name shows the
    // frame again.
    EXPECT_EQ(m_stickers->getFramePath(), "");
    m_stickers->setFrameImage(frame);
    EXPECT_NE(m_stickers->getFrameSprite(), nullptr);
    m_stickers->removeFrame();
    EXPECT_EQ(m_stickers->getFrameSprite(), nullptr);
}

TEST_F(Stickers, AnAnimatingStickerIsNeverTouched) {
    engine::Sprite* below = sticker({20, 20});
    engine::Sprite* above = sticker({22, 20});
    EXPECT_EQ(m_stickers->getStickersNode()->getZOrder(), 100);
    // The 10 x 10 stickers reach 5 to each side: the lower spans x 15 to 25, the upper 17 to 27.
    // At 21 they overlap and the one added last wins; 16 is in the lower alone.
    EXPECT_EQ(touched({21, 20}), above);
    EXPECT_EQ(touched({16, 20}), below);
    EXPECT_EQ(touched({40, 40}), nullptr);
    m_stickers->removeStickerAnimation(above);
    frame(0.1f);
    // At 0.1 s the touch already passes through to the lower sticker; the child count is checked
    // only at 0.7 s.
    EXPECT_EQ(touched({21, 20}), below);
    frames(0.6f);
    EXPECT_EQ(m_stickers->getStickersNode()->getChildrenCount(), 1u);
    EXPECT_EQ(touched({21, 20}), below);
}

TEST_F(Stickers, ADifferentFrameDuringTheFadeShowsAndStays) {
    m_stickers->setFrameImage(picture("frameA", 64));
    m_stickers->resetPainting();
    frames(0.2f);
    const std::string other = picture("frameB", 64);
    // The new frame arrives 0.2 s into the reset, and the end of the old fade must neither remove
    // it nor leave it half transparent.
    m_stickers->setFrameImage(other);
    frames(1.0f);
    ASSERT_NE(m_stickers->getFrameSprite(), nullptr);
    EXPECT_EQ(m_stickers->getFrameSprite()->getOpacity(), 255);
    EXPECT_EQ(m_stickers->getFramePath(), other);
}

TEST_F(Stickers, ResettingTakesStickersAndFrameAndKeepsTheBackground) {
    m_stickers->setBackgroundImage(picture("background", 64));
    ASSERT_NE(m_stickers->getStickerBackgroundSprite(), nullptr);
    EXPECT_EQ(m_stickers->getStickerBackgroundSprite()->getZOrder(), 1);
    sticker({10, 10});
    sticker({30, 30});
    m_stickers->setFrameImage(picture("frameA", 64));
    m_stickers->resetPainting();
    // Stickers and frame are still there at 0.4 s and gone by 0.6 s.
    frames(0.4f);
    EXPECT_EQ(m_stickers->getStickersNode()->getChildrenCount(), 2u);
    EXPECT_NE(m_stickers->getFrameSprite(), nullptr);
    frames(0.2f);
    EXPECT_EQ(m_stickers->getStickersNode()->getChildrenCount(), 0u);
    EXPECT_EQ(m_stickers->getFrameSprite(), nullptr);
    EXPECT_NE(m_stickers->getStickerBackgroundSprite(), nullptr);
    EXPECT_EQ(m_stickers->getBackgroundPath(), "paint_background.png");
    // The painting itself was reset too, and an empty name removes the
    // background.
    frames(0.5f);
    EXPECT_EQ(m_stickers->getCanvas()->getSprite()->getOpacity(), 255);
    m_stickers->setBackgroundImage("");
    EXPECT_EQ(m_stickers->getStickerBackgroundSprite(), nullptr);
}

} // namespace
