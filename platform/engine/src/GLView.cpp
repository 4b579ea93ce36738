/*
 * Converts between view pixels, with y running down, and world units, with y running up, and turns
 * touch reports into Touch objects for the dispatcher. Both directions rest on the design area,
 * which is the design resolution or, without one, the frame size divided by the content scale
 * factor. Touches given in world points are converted to pixels first, so they take the same path
 * as those from the view.
 */
#include "engine/GLView.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"

namespace engine {

GLView* GLView::create(const Size& frameSizeInPixels) {
    auto* v = new GLView;
    v->m_frame = frameSizeInPixels;
    v->autorelease();
    return v;
}

// The map owns one reference to each touch that is still down.
GLView::~GLView() {
    for (auto& [id, t] : m_touches) t->release();
}

// A refused size leaves the earlier design resolution in force.
void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) {
        Log::format("GLView: design resolution %g x %g refused", double(width), double(height));
        return;
    }
    m_design = Size{width, height};
}

namespace {
Size designArea(const GLView& v) {
    if (v.hasDesignResolution()) return v.getDesignResolutionSize();
    float scale = Director::instance().getContentScaleFactor();
    return v.getFrameSize() / scale;
}
} // namespace

float GLView::getScaleX() const {
    Size d = designArea(*this);
    return d.width > 0 ? m_frame.width / d.width : 1;
}

float GLView::getScaleY() const {
    Size d = designArea(*this);
    return d.height > 0 ? m_frame.height / d.height : 1;
}

Size GLView::getVisibleSize() const { return designArea(*this); }

Point GLView::viewToWorld(const Point& pixels) const {
    Size d = designArea(*this);
    // With a frame of 960 x 640 and a design of 480 x 320 both scales are 2, so pixel (100, 40)
    // becomes world (50, 300).
    return {pixels.x / getScaleX(), d.height - pixels.y / getScaleY()};
}

Point GLView::worldToView(const Point& world) const {
    Size d = designArea(*this);
    return {world.x * getScaleX(), (d.height - world.y) * getScaleY()};
}

void GLView::handleTouches(TouchPhase phase, const std::vector<ViewTouch>& touches) {
    std::vector<Touch*> batch;
    for (const ViewTouch& vt : touches) {
        const Point world = viewToWorld(vt.pixels);
        const Point view{vt.pixels.x / getScaleX(), vt.pixels.y / getScaleY()};
        auto it = m_touches.find(vt.id);
        if (phase == TouchPhase::Began) {
            if (it != m_touches.end()) {
                Log::format("GLView: touch %d began again; restarting it", vt.id);
                it->second->release();
                m_touches.erase(it);
            }
            // The reference from new belongs to the map until the touch ends, is cancelled or
            // begins again.
            auto* t = new Touch(vt.id);
            t->setLocations(world, view);
            m_touches.emplace(vt.id, t);
            batch.push_back(t);
            continue;
        }
        if (it == m_touches.end()) continue; // never began: nothing claims it
        it->second->setLocations(world, view);
        batch.push_back(it->second);
    }
    if (batch.empty()) return;
    for (Touch* t : batch) t->retain(); // survives its removal below
    // Finished touches leave the map before the dispatch, so a handler can begin the same id again
    // without it being taken for a restart.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        for (Touch* t : batch) {
            auto it = m_touches.find(t->getId());
            // An id listed twice in one batch gives up the map's reference once, as the second
            // pass no longer finds it.
            if (it != m_touches.end() && it->second == t) {
                m_touches.erase(it);
                t->release();
            }
        }
    Director::instance().getTouchDispatcher()->dispatch(phase, batch);
    for (Touch* t : batch) t->release();
}

void GLView::sendTouch(TouchPhase phase, int id, const Point& world) { sendTouches(phase, {{id, world}}); }

void GLView::sendTouches(TouchPhase phase, const std::vector<std::pair<int, Point>>& world) {
    std::vector<ViewTouch> touches;
    for (const auto& [id, p] : world) touches.push_back(ViewTouch{id, worldToView(p)});
    handleTouches(phase, touches);
}

} // namespace engine
