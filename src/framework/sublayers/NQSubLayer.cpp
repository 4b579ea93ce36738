#include "framework/sublayers/NQSubLayer.h"

#include "core/log/qvLog.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/Director.h>
#include <engine/TouchDispatcher.h>

#include <algorithm>

namespace {
const char* kTouchPriority = "touchPriority";
} // namespace

NQSubLayer* NQSubLayer::create() {
    return engine::createAutoreleased(new NQSubLayer(), [](NQSubLayer& layer) { return layer.init(); });
}

NQSubLayer::~NQSubLayer() {
    for (engine::Touch* touch : m_claimedTouches) touch->release();
}

std::string NQSubLayer::getShortCcbiFilename() const {
    const auto slash = m_ccbiFilename.rfind('/');
    std::string base = slash == std::string::npos ? m_ccbiFilename : m_ccbiFilename.substr(slash + 1);
    const auto extension = base.rfind(".ccbi");
    return extension == std::string::npos ? base : base.substr(0, extension);
}

bool NQSubLayer::isScreen() const { return hasProperty("isScreen") && getBoolProperty("isScreen"); }

NQLayer* NQSubLayer::rootView() { return NQLayer::getRootView(this); }

NQViewController* NQSubLayer::controller() {
    NQLayer* root = rootView();
    return root ? root->getViewController() : nullptr;
}

// Stage -------------------------------------------------------------------------------

void NQSubLayer::onEnterTransitionDidFinish() {
    NQObserverNodeT<engine::Layer>::onEnterTransitionDidFinish();
    if (NQViewController* screen = controller()) screen->layerLoaded(this);
    if (hasProperty(kTouchPriority)) setTouchEnabled(true);
}

void NQSubLayer::onExit() {
    NQObserverNodeT<engine::Layer>::onExit();
    // Off the touch dispatch it hears no end of the fingers it claimed; the
    // screen would hold them, and in single-touch mode refuse every new one.
    std::vector<engine::Touch*> claimed;
    claimed.swap(m_claimedTouches);
    NQLayer* root = rootView();
    for (engine::Touch* touch : claimed) {
        if (root != nullptr) root->onTouchCancelled(touch, nullptr);
        touch->release();
    }
    if (NQViewController* screen = controller()) screen->layerUnloaded(this);
}

// Touches -----------------------------------------------------------------------------

void NQSubLayer::registerWithTouches() {
    if (!hasProperty(kTouchPriority)) return;
    const int priority = getIntProperty(kTouchPriority);
    setTouchPriority(priority);
    setSwallowsTouches(true);
    engine::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, priority, true);
}

bool NQSubLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    NQLayer* root = rootView();
    if (root == nullptr) return false;
    if (root->onTouchBegan(touch, event)) {
        NQViewController* screen = root->getViewController();
        engine::Node* touched = screen ? screen->findTouchedNode(touch) : nullptr;
        for (engine::Node* node = touched; node != nullptr; node = node->getParent()) {
            if (node != this) continue;
            touch->retain();
            m_claimedTouches.push_back(touch);
            return true;
        }
    }
    // Not on one of its nodes: the screen forgets the touch, and the
    // delegates below get their turn.
    root->onTouchCancelled(touch, event);
    return false;
}

void NQSubLayer::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (NQLayer* root = rootView()) root->onTouchMoved(touch, event);
}

// Each end is forgotten here before the screen hears it: the screen's answer
// may take this sub-layer off the stage, which must not cancel it again.
void NQSubLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    const bool claimed = forgetClaimedTouch(touch);
    if (NQLayer* root = rootView()) root->onTouchEnded(touch, event);
    if (claimed) touch->release();
}

void NQSubLayer::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    const bool claimed = forgetClaimedTouch(touch);
    if (NQLayer* root = rootView()) root->onTouchCancelled(touch, event);
    if (claimed) touch->release();
}

bool NQSubLayer::forgetClaimedTouch(engine::Touch* touch) {
    const auto found = std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touch);
    if (found == m_claimedTouches.end()) return false;
    m_claimedTouches.erase(found);
    return true;
}

// Timelines ---------------------------------------------------------------------------

void NQSubLayer::completedAnimationSequenceNamed(const std::string& name) {
    NQViewController* screen = controller();
    if (screen == nullptr) return;
    const std::vector<std::string> unloadAfter = getStringsProperty("unloadAfter", ',');
    if (std::find(unloadAfter.begin(), unloadAfter.end(), name) != unloadAfter.end()) {
        qvLog(QvLogLevel::Debug, "QV", "%s %s ($unloadAfter triggered)", "completedAnimationSequenceNamed",
              name.c_str());
        // Unloading may drop the last reference to this sub-layer while its
        // manager is still reporting; the pool keeps it until the frame ends.
        retain();
        autorelease();
        screen->unloadLayer(this);
        return;
    }
    qvLog(QvLogLevel::Debug, "QV", "%s %s", "completedAnimationSequenceNamed", name.c_str());
    if (hasProperty("runIdleAnimation") && getBoolProperty("runIdleAnimation")) screen->runIdleAnimation();
}
