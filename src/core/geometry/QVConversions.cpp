/*
 * Converts geometry between the two families of types, scales values between pixels, points,
 * percentages and frame coordinates, and finds nodes by tag. Window sizes and the content scale
 * are read from the engine's director on every call; the base resolution is the one measurement
 * stored here. setBaseResolution has to run before the functions that scale against that base,
 * because they divide by it.
 */
#include "core/geometry/QVConversions.h"

#include "core/testing/ResetForTests.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

// Zero means not recorded yet. The scaling functions convert these to float before dividing, so a
// zero gives infinity or NaN rather than an integer division trap.
int s_baseWidth = 0; // pixels
int s_baseHeight = 0;

// Puts the base back to unrecorded, so that a resolution set by one test does not carry over to
// the next.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::core, "Qv2CC base resolution", [] {
    s_baseWidth = 0;
    s_baseHeight = 0;
});

engine::Director& director() { return engine::Director::instance(); }

float contentScale() { return director().getContentScaleFactor(); }

} // namespace

CQVSize Qv2CC::scrn() { return QVDirector::sharedDirector()->getWinSizeInPixels(); }

engine::Rect Qv2CC::rect(const CQVRect& rect) {
    return engine::Rect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

void Qv2CC::setBaseResolution() {
    const CQVSize pixels = scrn();
    s_baseWidth = static_cast<int>(pixels.width);
    s_baseHeight = static_cast<int>(pixels.height);
}

// Current window over recorded base: a base 1000 pixels wide and a window now 1500 wide give 1.5.
float Qv2CC::scaleFactorX() { return scrn().width / static_cast<float>(s_baseWidth); }

float Qv2CC::scaleFactorY() { return scrn().height / static_cast<float>(s_baseHeight); }

// Window width in points over base width in pixels: with a base of 1000 and a window of 500
// points, 10 becomes 5. The width is used whichever axis the value lies on.
float Qv2CC::scaleInPoints(float value) {
    return value * director().getWinSize().width / static_cast<float>(s_baseWidth);
}

float Qv2CC::scaleXInPoints(float value) {
    // The content scale factor multiplies the ratio used by scaleInPoints: with a base of 1000, a
    // window of 500 points and a factor of 2, 10 stays 10.
    return value * director().getWinSize().width / static_cast<float>(s_baseWidth) * contentScale();
}

float Qv2CC::scaleYInPoints(float value) {
    return value * director().getWinSize().height / static_cast<float>(s_baseHeight) * contentScale();
}

float Qv2CC::pixelToPoint(float value) { return value / contentScale(); }

engine::Point Qv2CC::pixelToPoint(const engine::Point& value) {
    return engine::Point(pixelToPoint(value.x), pixelToPoint(value.y));
}

engine::Size Qv2CC::pixelToPoint(const engine::Size& value) {
    return engine::Size(pixelToPoint(value.width), pixelToPoint(value.height));
}

engine::Rect Qv2CC::pixelToPoint(const engine::Rect& value) {
    // Overloads for the origin and the size do the work, and both end in the float version, so the
    // factor is applied in one place.
    return engine::Rect(pixelToPoint(value.origin), pixelToPoint(value.size));
}

float Qv2CC::pointToPixel(float value) { return value * contentScale(); }

engine::Point Qv2CC::pointToPixel(const engine::Point& value) {
    return engine::Point(pointToPixel(value.x), pointToPixel(value.y));
}

engine::Size Qv2CC::pointToPixel(const engine::Size& value) {
    return engine::Size(pointToPixel(value.width), pointToPixel(value.height));
}

engine::Rect Qv2CC::pointToPixel(const engine::Rect& value) {
    return engine::Rect(pointToPixel(value.origin), pointToPixel(value.size));
}

CQVPoint CC2Qv::point(const engine::Point& point) { return CQVPoint(point.x, point.y); }

CQVSize CC2Qv::size(const engine::Size& size) { return CQVSize(size.width, size.height); }

CQVRect CC2Qv::rect(const engine::Rect& rect) {
    return CQVRect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

// The divisor is the pixel width: 270 in a window of 1080 gives 25.
float CC2Qv::xPointToPercentage(float x) { return x * 100.0f / Qv2CC::scrn().width; }

float CC2Qv::yPointToPercentage(float y) { return y * 100.0f / Qv2CC::scrn().height; }

CQVRect CC2Qv::rectPointsToPresentage(const engine::Rect& rect) {
    return CQVRect(xPointToPercentage(rect.origin.x), yPointToPercentage(rect.origin.y),
                   xPointToPercentage(rect.size.width), yPointToPercentage(rect.size.height));
}

QVDirector* QVDirector::sharedDirector() {
    static QVDirector* const shared = new QVDirector();
    return shared;
}

CQVSize QVDirector::getWinSize() { return CC2Qv::size(director().getWinSize()); }

CQVSize QVDirector::getWinSizeInPixels() { return CC2Qv::size(director().getWinSizeInPixels()); }

engine::Node* QVDirector::getMainLayer() {
    // The scene is looked up anew each time, so the result follows a scene change and a pointer
    // kept from an earlier call may belong to a former scene.
    engine::Scene* scene = director().getRunningScene();
    return scene ? scene->getChildByTag(1) : nullptr;
}

bool CDevices::isLowResDevice() { return Qv2CC::scrn().width < 900; }

namespace {

engine::Size frameOverDesign() {
    const engine::GLView* view = director().getOpenGLView();
    // With no view, a default-constructed size stands in for the frame. Otherwise a frame of 1920
    // x 1080 over a design of 960 x 540 gives a ratio of 2 on both axes.
    const engine::Size frame = view ? view->getFrameSize() : engine::Size();
    const engine::Size design = director().getWinSize();
    return engine::Size(frame.width / design.width, frame.height / design.height);
}

} // namespace

engine::Point PointApplyDesignToFrameResolutionTransform(const engine::Point& point) {
    const engine::Size ratio = frameOverDesign();
    return engine::Point(point.x * ratio.width, point.y * ratio.height);
}

engine::Rect RectApplyDesignToFrameResolutionTransform(const engine::Rect& rect) {
    const engine::Size ratio = frameOverDesign();
    // Origin and size take the same ratio on each axis, so the rectangle's edges land where the
    // point version would put them.
    return engine::Rect(rect.origin.x * ratio.width, rect.origin.y * ratio.height, rect.size.width * ratio.width,
                        rect.size.height * ratio.height);
}

// Does not test node's own direct children against the tag, which is why getChildByTag does that
// before calling here.
engine::Node* getLayerByTag(engine::Node* node, int tag) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        // The cast gives null for a child that is not a layer, and such a child is skipped with
        // everything below it.
        auto* layer = dynamic_cast<engine::Layer*>(child);
        if (!layer) continue;
        if (engine::Node* found = layer->getChildByTag(tag)) return found;
        // The whole subtree of this layer is searched before the next sibling, so a deep match in
        // an earlier layer wins over a direct child of a later one.
        if (engine::Node* found = getLayerByTag(layer, tag)) return found;
    }
    return nullptr;
}

engine::Node* getChildByTag(int tag, engine::Node* scene) {
    if (tag < 0) return nullptr;
    engine::Node* root = scene ? scene : QVDirector::sharedDirector()->getMainLayer();
    if (!root) return nullptr;
    if (engine::Node* child = root->getChildByTag(tag)) return child;
    return getLayerByTag(root, tag);
}
