// Fixture of the effects tests: the sample content in a 768 x 1024 window,
// a view (a layer of the running scene) the effects go on, frames stepped
// in whole twentieths of a second, and replays of the painting's draws.
#pragma once

#include "paint/PaintContent.h"
#include "paint/model/PaintRandom.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <cmath>
#include <vector>

namespace painttest {

class EffectsTest : public PaintContentTest {
protected:
    static constexpr float kWidth = 768, kHeight = 1024;

    void SetUp() override {
        PaintContentTest::SetUp();
        useSampleContent();
        makeWindow({1, 1}, kWidth, kHeight);
        m_view = engine::Layer::create();
        m_view->retain();
        m_scene->addChild(m_view);
    }
    void TearDown() override {
        if (m_view != nullptr) {
            m_view->removeFromParent(true);
            m_view->release();
        }
        PaintContentTest::TearDown();
    }

    // Whole frames of 0.05 s (the clock stays on twentieths).
    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / 0.05f)); i < n; ++i) frame(0.05f);
    }
    // The next draws the painting's generator makes after seed.
    static std::vector<std::uint32_t> drawsAfter(std::uint64_t seed, int count) {
        PaintRandom::seed(seed);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < count; ++i) draws.push_back(PaintRandom::next());
        PaintRandom::seed(seed);
        return draws;
    }
    // The view's children of a type.
    template <class T> std::vector<T*> onView() const {
        std::vector<T*> found;
        for (engine::Node* child : m_view->getChildren())
            if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        return found;
    }

    engine::Layer* m_view = nullptr;
};

} // namespace painttest
