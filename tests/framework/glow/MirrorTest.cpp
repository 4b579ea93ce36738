/*
 * Checks that an NQMirror shows a live copy of another node by comparing the pixels of its render
 * texture with the source picture. A mirror finds its source by the "mirrorId" property, either on
 * entry or in one of two later checks, and then draws it again each frame. The tests share a
 * screen with three mirrors, picked by their order in the layout, and move time on by running
 * frames. They also cover sources that must be refused, have no size or show the mirror in turn.
 */
#include "../FrameworkTest.h"
#include "framework/glow/NQMirror.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"

#include <engine/Image.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace {

class Mirror : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("glow/glow.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
    }
    // The mirrors in layout order: mirror, lateMirror, selfMirror.
    NQMirror* mirror(std::size_t index) const {
        // The mirrors are collected afresh at each call, and an index past the last one gives
        // null.
        engine::Array* all = engine::Array::create();
        NQLayer::getChildrenOfType<NQMirror>(all, screen->getView());
        return index < all->count() ? static_cast<NQMirror*>(all->objectAtIndex(index)) : nullptr;
    }
    engine::Node* node(const std::string& name) const {
        return NQLayer::getChildByProperty(screen->getView(), "mirrorId", name);
    }
    static void advance(float seconds) { frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // The mirror's picture, first row at the top.
    static std::vector<std::uint8_t> picture(NQMirror* mirror) {
        // A failed read gives an empty list, which cannot equal the expected pixels.
        engine::Image* image = mirror->getRenderTexture()->createImage();
        return image ? image->getData() : std::vector<std::uint8_t>();
    }
    // The picture of the fixture as drawn onto transparent black: opaque
    // pixels as they are, clear ones all 0.
    static std::vector<std::uint8_t> drawnFixture() {
        std::vector<std::uint8_t> px = engine::Image::createWithFile("glow/half_8x4.png")->getData();
        for (std::size_t i = 0; i < px.size(); i += 4) {
            if (px[i + 3] == 0) std::fill(px.begin() + long(i), px.begin() + long(i) + 4, std::uint8_t(0));
        }
        return px;
    }

    TestScreen* screen = nullptr;
};

TEST_F(Mirror, ShowsItsSourcesPixelsEveryFrame) {
    NQMirror* lampMirror = mirror(0);
    ASSERT_NE(lampMirror, nullptr);
    ASSERT_EQ(lampMirror->getCopyFrom(), node("lamp"));
    engine::RenderTexture* texture = lampMirror->getRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getParent(), lampMirror);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(texture->getPixelsHigh(), 4);
    // The texture sits at the middle of the 8 x 4 area, so it covers the mirror exactly.
    EXPECT_EQ(texture->getPosition(), (engine::Point{4, 2}));

    // The lamp's picture as it is, though the lamp sits at (100, 100).
    EXPECT_EQ(picture(lampMirror), drawnFixture());

    // A change of the source shows on the next frame.
    node("lamp")->getChildren()[0]->setVisible(false);
    frame();
    const std::vector<std::uint8_t> hidden = picture(lampMirror);
    EXPECT_TRUE(std::all_of(hidden.begin(), hidden.end(), [](std::uint8_t v) { return v == 0; }));
}

TEST_F(Mirror, FindsALateSourceOnALaterCheck) {
    NQMirror* late = mirror(1);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->getCopyFrom(), nullptr);
    EXPECT_EQ(late->getRenderTexture(), nullptr);

    advance(1.5f); // after the first check
    NQNode* source = NQNode::create();
    source->setContentSize(engine::Size{8, 4});
    source->setProperty("mirrorId", "late");
    engine::Sprite* face = engine::Sprite::create("glow/half_8x4.png");
    face->setPosition(4, 2);
    source->addChild(face);
    screen->getView()->addChild(source);
    EXPECT_EQ(late->getCopyFrom(), nullptr) << "not looked for yet";
    // The source came at about 1.5 s, between the two checks. Another 0.6 s brings the time to 2.1
    // s, just past the second one.
    advance(0.6f); // the second check, 2 s after the entry
    ASSERT_EQ(late->getCopyFrom(), source);
    frame();
    EXPECT_EQ(picture(late), drawnFixture());

    // Leaving the stage lets the source go.
    late->retain();
    late->removeFromParent(false);
    EXPECT_EQ(late->getCopyFrom(), nullptr);
    late->release();
}

TEST_F(Mirror, ASourceThatNeverComesLeavesTheMirrorEmpty) {
    NQMirror* late = mirror(1);
    // Three seconds go past both checks, so the search has ended by then.
    advance(3);
    EXPECT_EQ(late->getCopyFrom(), nullptr);
    EXPECT_EQ(late->getRenderTexture(), nullptr);
    EXPECT_FALSE(late->isScheduled("checkCopyFrom")) << "two checks, then none";
}

TEST_F(Mirror, RefusesASourceThatHoldsItAndSizeZeroShowsNothing) {
    NQMirror* inside = mirror(2);
    ASSERT_NE(inside, nullptr);
    // The search does find the frame; it is setCopyFrom that turns it down, because drawing the
    // frame would draw the mirror inside it again.
    EXPECT_EQ(inside->findCopyFrom(), node("frame"));
    EXPECT_EQ(inside->getCopyFrom(), nullptr) << "the frame holds the mirror";
    inside->setCopyFrom(inside);
    EXPECT_EQ(inside->getCopyFrom(), nullptr);
    frame();

    // A source of size 0 is kept but draws nothing.
    NQMirror* lampMirror = mirror(0);
    engine::Node* empty = engine::Node::create();
    screen->getView()->addChild(empty);
    lampMirror->setCopyFrom(empty);
    EXPECT_EQ(lampMirror->getCopyFrom(), empty);
    EXPECT_EQ(lampMirror->getRenderTexture(), nullptr);
    frame();
    lampMirror->setCopyFrom(nullptr);
    EXPECT_EQ(lampMirror->getCopyFrom(), nullptr);

    // Two mirrors that show each other draw once each.
    NQMirror* late = mirror(1);
    engine::Node* lamp = node("lamp");
    // Each node gets a real size, since a source of size 0 has no texture and the mirrors would
    // then never draw each other.
    lamp->setContentSize(engine::Size{8, 4});
    lampMirror->setContentSize(engine::Size{8, 4});
    late->setContentSize(engine::Size{8, 4});
    lampMirror->setCopyFrom(late);
    late->setCopyFrom(lampMirror);
    // Each mirror's drawing asks for the other's. Unless a mirror already being drawn stops the
    // round, this frame would never return.
    frame();
    EXPECT_NE(lampMirror->getRenderTexture(), nullptr);
}

TEST_F(Mirror, ItsChildrenStillReactToNotifications) {
    Recorder recorder;
    recorder.listen({"pong"});
    // The layout has a child inside a mirror that answers "ping" with "pong", so the answer shows
    // that a mirror's own children stay connected.
    NQLayer::notify("ping");
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"pong"}));
}

} // namespace
