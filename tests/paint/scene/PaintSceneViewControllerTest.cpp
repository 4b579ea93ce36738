#include "paint/scene/SceneTest.h"

#include "paint/canvas/NQPaintEngine.h"
#include "paint/model/PaintModel.h"

using namespace painttest;

namespace {
class PaintScene : public SceneTest {};
} // namespace

TEST_F(PaintScene, OpensThroughTheFactory) {
    ASSERT_NE(openScreen(), nullptr);
    run(0.5f);
    screenshot("open");
}
