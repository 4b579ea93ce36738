// Fixture of the painting screen's tests: the sample content in a 768 x 1024
// window, the screen opened through the factory's "pintaluma" loader on the
// running scene, fingers put down, moved and lifted on window points, and
// frames stepped in twentieths of a second.
#pragma once

#include "paint/PaintContent.h"
#include "framework/menus/NQSlideMenu.h"
#include "framework/nativelayers/CNativeLayersFactory.h"
#include "paint/scene/PaintSceneView.h"
#include "paint/scene/PaintSceneViewController.h"
#include "paint/canvas/NQPaintEngine.h"
#include "paint/model/PaintModel.h"

#include <engine/Array.h>
#include <engine/RenderTexture.h>
#include <engine/String.h>

#include <engine/MenuItem.h>
#include <engine/Screenshot.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace painttest {

class SceneTest : public PaintContentTest {
protected:
    static constexpr float kWidth = 768, kHeight = 1024;

    void SetUp() override {
        PaintContentTest::SetUp();
        useSampleContent();
        makeWindow({1, 1}, kWidth, kHeight);
    }
    void TearDown() override {
        for (auto& [id, touch] : m_touches) touch->release();
        m_touches.clear();
        closeScreen();
        PaintContentTest::TearDown();
    }

    // The screen's view on the running scene, built by the factory.
    PaintSceneView* openScreen() {
        CNativeLayersFactory factory;
        factory.init();
        std::unique_ptr<INativeLayer> loader(factory.get("pintaluma"));
        EXPECT_TRUE(loader);
        if (!loader) return nullptr;
        m_view = dynamic_cast<PaintSceneView*>(loader->create(nullptr, nullptr));
        EXPECT_NE(m_view, nullptr);
        if (m_view == nullptr) return nullptr;
        m_view->retain();
        m_scene->addChild(m_view);
        frame(0);
        return m_view;
    }
    void closeScreen() {
        if (m_view == nullptr) return;
        m_view->removeFromParent(true);
        m_view->release();
        m_view = nullptr;
        frame(0);
    }
    PaintSceneViewController* controller() const { return m_view->getViewController(); }
    static PaintModel& model() { return *PaintModel::sharedModel(); }
    static NQPaintEngine* paintEngine() { return PaintModel::sharedModel()->getDefaultPaintEngine(); }

    // A sample page on the engine as the page picker puts it (scale 1.5 at
    // (50 %, 55.5 %)), its clearing animation run to its end.
    void showSamplePage(const std::string& category, int index) {
        const std::string path = "Pintaluma/colorings/" + category + "/" + category + std::to_string(index) + ".png";
        paintEngine()->setImageNamed(engine::String::create(path), engine::Point{1.5f, 1.5f},
                                     engine::Point{kWidth * 0.5f, kHeight * 0.555f});
        run(0.8f);
    }
    // A window point of a sample page's pixel (x right, y down from its top
    // left corner; pages are 480 x 560).
public:
    static engine::Point onPage(float x, float y) {
        return engine::Point{kWidth * 0.5f + (x - 240) * 1.5f, kHeight * 0.555f + (280 - y) * 1.5f};
    }

protected:
    // The index in the brush colours of the colour named so.
    static int colourIndex(const std::string& name) {
        engine::Array* colours = PaintModel::sharedModel()->getBrushColorsArray();
        for (unsigned i = 0; i < colours->count(); ++i)
            if (static_cast<ColorDescriptor*>(colours->objectAtIndex(i))->getName() == name) return static_cast<int>(i);
        ADD_FAILURE() << "no colour " << name;
        return -1;
    }
    static engine::Color4B colourOf(const std::string& name) {
        return static_cast<ColorDescriptor*>(PaintModel::sharedModel()->getBrushColorsArray()->objectAtIndex(
                                                 static_cast<unsigned>(colourIndex(name))))
            ->getColor();
    }
    // The marker item of a brush colour.
    engine::MenuItem* marker(const std::string& name) const {
        for (engine::Node* child : m_view->getMarkersSlideMenu()->getChildren())
            if (child->getTag() == colourIndex(name)) return dynamic_cast<engine::MenuItem*>(child);
        return nullptr;
    }
    // The bar's button that calls the handler of that layout id's order:
    // the buttons in the slide menu, in layout order.
    engine::MenuItem* button(int index) const {
        return dynamic_cast<engine::MenuItem*>(m_view->getButtonsSlideMenu()->getChildren().at(index));
    }
    static bool near(engine::Color4B a, engine::Color4B b, int tolerance = 8) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
    }

    // Whole frames of 0.05 s.
    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.05f)); i < n; ++i) frame(0.05f);
    }

    void down(const engine::Point& at, int finger = 1) {
        auto*& touch = m_touches[finger];
        if (touch != nullptr) touch->release();
        touch = new engine::Touch(finger);
        touch->setLocations(at, engine::Point{at.x, kHeight - at.y});
        dispatch(engine::TouchPhase::Began, finger);
    }
    void move(const engine::Point& to, int finger = 1) {
        m_touches[finger]->setLocations(to, engine::Point{to.x, kHeight - to.y});
        dispatch(engine::TouchPhase::Moved, finger);
    }
    void up(int finger = 1) { dispatch(engine::TouchPhase::Ended, finger); }
    void tap(const engine::Point& at) {
        down(at);
        up();
    }
    // A drag in steps of at most 20 points.
    void drag(const engine::Point& from, const engine::Point& to) {
        down(from);
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        const int steps = std::max(1, static_cast<int>(length / 20));
        for (int i = 1; i <= steps; ++i)
            move(engine::Point{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        up();
    }
    // Presses a menu item through the touch dispatcher at its centre.
    void press(engine::Node* item) {
        ASSERT_NE(item, nullptr);
        const engine::Size size = item->getContentSize();
        tap(item->convertToWorldSpace(engine::Point{size.width / 2, size.height / 2}));
    }

    // The screen's pixel at a window point (captured now).
    static engine::Color4B pixel(const engine::Point& at) {
        engine::Image* shot = engine::captureScreen();
        if (shot == nullptr) return {};
        const int x = static_cast<int>(at.x), y = shot->getHeight() - 1 - static_cast<int>(at.y);
        const std::uint8_t* p = &shot->getData()[(static_cast<std::size_t>(y) * shot->getWidth() + x) * 4];
        return engine::Color4B{p[0], p[1], p[2], p[3]};
    }
    // The painting's own pixel (the canvas, without page, particles or bar)
    // under a window point.
    static engine::Color4B painted(const engine::Point& at) {
        NQPaintEngine* canvas = PaintModel::sharedModel()->getDefaultPaintEngine();
        const engine::Point q = canvas->convertToEnginePoint(at);
        const float perPoint = canvas->getCanvasScaleFactor() * engine::Director::instance().getContentScaleFactor();
        const std::uint32_t v =
            canvas->getCanvas()->canvas().pixelAt(static_cast<int>(q.x * perPoint), static_cast<int>(q.y * perPoint));
        return engine::Color4B{static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }
    static void screenshot(const std::string& name) {
        engine::Image* shot = engine::captureScreen();
        if (shot != nullptr) shot->saveToFile(testing::TempDir() + "paint_scene_" + name + ".png");
    }

    PaintSceneView* m_view = nullptr;

private:
    void dispatch(engine::TouchPhase phase, int finger) {
        engine::Director::instance().getTouchDispatcher()->dispatch(phase, {m_touches[finger]});
    }
    std::map<int, engine::Touch*> m_touches;
};

} // namespace painttest
