/*
 * Binds the combo layout's nodes to fields, hands out the label for a hit count and plays the
 * view's timeline until the view takes itself out of the scene. The animation manager is retained
 * here and calls back through its delegate, so that link is cut before the manager is let go, both
 * on exit and on destruction.
 */
#include "games/slicing/ComboView.h"

#include "core/log/qvLog.h"

namespace slicing {

ComboView* ComboView::create() {
    auto* view = new ComboView;
    view->init();
    view->autorelease();
    return view;
}

ComboView::~ComboView() {
    if (m_animationManager != nullptr) m_animationManager->setDelegate(nullptr);
    engine::safeRelease(m_animationManager);
    qvLog(QvLogLevel::Debug, "QV", "----------comboview destroyed...");
}

bool ComboView::init() {
    engine::Node::init();
    addOutlet("m_freezeCube", &m_freezeCube);
    // Slot 0 belongs to 3 hits: "m_comboLabel3" binds to index 0 and "m_comboLabel10" to index 7.
    for (int count = kFirstCount; count <= kLastCount; ++count)
        addOutlet("m_comboLabel" + std::to_string(count), &m_comboLabels[count - kFirstCount]);
    addOutlet("m_comboLabelDefault", &m_comboLabelDefault);
    addOutlet("m_progressLabel", &m_progressLabel);
    return true;
}

NQLabelBMFont* ComboView::getComboLabel(int count) const {
    return count >= kFirstCount && count <= kLastCount ? m_comboLabels[count - kFirstCount] : nullptr;
}

void ComboView::setAnimationManager(engine::NQCCBAnimationManager* manager) {
    engine::assignRetained(m_animationManager, manager);
}

void ComboView::keepOnlyFreezeCube() {
    // The extra reference carries the cube through removeAllChildren; addChild then takes its own
    // and this one is given back. The label pointers are cleared because their nodes may be gone.
    if (m_freezeCube != nullptr) m_freezeCube->retain();
    removeAllChildren(true);
    for (NQLabelBMFont*& label : m_comboLabels) label = nullptr;
    m_comboLabelDefault = nullptr;
    m_progressLabel = nullptr;
    if (m_freezeCube == nullptr) return;
    addChild(m_freezeCube);
    m_freezeCube->release();
}

void ComboView::runComboAnimation() {
    if (m_animationManager != nullptr && m_animationManager->getSequenceId("animation") >= 0)
        m_animationManager->runAnimations("animation");
}

void ComboView::completedAnimationSequenceNamed(const std::string& name) {
    // Without a parent there is nothing to leave, so a late completion is ignored.
    if (name != "animation" || getParent() == nullptr) return;
    // The manager that calls is this view's: both outlive the call.
    retain();
    removeFromParent(true);
    autorelease();
}

void ComboView::completedAnimationSequenceNamed(engine::NQCCBAnimationManager*, const std::string& name) {
    completedAnimationSequenceNamed(name);
}

void ComboView::onExit() {
    if (m_animationManager != nullptr) {
        // It may be the caller of this exit (a completed timeline).
        m_animationManager->setDelegate(nullptr);
        m_animationManager->autorelease();
        m_animationManager = nullptr;
    }
    engine::Node::onExit();
}

} // namespace slicing
