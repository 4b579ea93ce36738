/*
 * Adds press effects and a way home to the engine's image item. A press saves the opacity, starts
 * the glow and looks up an animation and a sound, and the release undoes the opacity and the glow.
 * Entering the stage records the base position, which a later move back aims at. Two flags keep
 * the glow and the move back from starting twice.
 */
#include "framework/menus/NQMenuItemImageCCB.h"

#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"

#include <engine/CompositeActions.h>
#include <engine/InstantActions.h>
#include <engine/MoveActions.h>

namespace {

constexpr float kGlowInSeconds = 0.05f;
constexpr float kGlowOutSeconds = 0.1f;

// The text of name on node or its nearest ancestor that has it; empty when
// none has.
std::string inheritedText(engine::Node* node, const std::string& name) {
    engine::String* text = engine::CCBDynamicProperties::getNodeOrParentCCStringProperty(node, name);
    return text ? text->text() : std::string();
}

} // namespace

NQMenuItemImageCCB* NQMenuItemImageCCB::create() {
    return engine::createAutoreleased(new NQMenuItemImageCCB(), [](NQMenuItemImageCCB& item) { return item.init(); });
}

bool NQMenuItemImageCCB::isDraggable() const { return hasProperty("dragObjectId"); }

std::string NQMenuItemImageCCB::getDragObjectId() const {
    engine::String* id = getCCStringProperty("dragObjectId");
    return id ? id->text() : std::string();
}

// The last step of the sequence or cleanup() clears the flag. Code that stops the action by its
// tag must therefore call moveToBasePositionDidFinish() itself, or later calls return at once.
void NQMenuItemImageCCB::moveToBasePosition() {
    if (m_movingBack) return;
    m_movingBack = true;
    stopActionByTag(kMoveBackTag);
    engine::Action* back =
        engine::Sequence::create({engine::MoveTo::create(kMoveBackSeconds, m_basePosition), engine::Show::create(),
                                  engine::Call::create([this] { moveToBasePositionDidFinish(); })});
    back->setTag(kMoveBackTag);
    runAction(back);
}

void NQMenuItemImageCCB::glow() {
    if (m_glowing) return;
    m_glowing = true;
    m_glow.fadeIn(kGlowInSeconds);
}

void NQMenuItemImageCCB::unglow() {
    if (!m_glowing) return;
    m_glowing = false;
    m_glow.fadeOut(kGlowOutSeconds);
}

void NQMenuItemImageCCB::selected() {
    // A second selection without a release keeps the opacity of the first,
    // so a transparent item still goes back to transparent.
    const bool wasSelected = isSelected();
    engine::MenuItemImage::selected();
    if (!wasSelected) {
        // An item at opacity 0 is saved as 0, shown at 255 and set to 0 again on release. One at
        // 128 is saved as 128 and never changed.
        m_savedOpacity = getOpacity();
        if (m_savedOpacity == 0) setOpacity(255);
    }
    if (!isDraggable()) glow();

    const std::string animation = inheritedText(this, "selectedAnimation");
    if (!animation.empty()) {
        NQViewController* controller = NQLayer::getRootViewController(this);
        // A press while the timeline is still running does not restart it.
        if (controller != nullptr && !controller->isAnimationRunning(animation)) {
            controller->runAnimation(animation, this);
        }
    }
    const std::string sound = inheritedText(this, "selectedSound");
    if (!sound.empty()) {
        const std::string path = NQS::CMService::lookForFile(sound);
        if (!path.empty()) qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(path, 1, "-1");
    }
}

void NQMenuItemImageCCB::unselected() {
    if (m_savedOpacity == 0) setOpacity(0);
    engine::MenuItemImage::unselected();
    unglow();
}

void NQMenuItemImageCCB::onEnter() {
    engine::MenuItemImage::onEnter();
    // Each entry overwrites the base, so an item must be placed before it enters the stage.
    resetBasePosition();
}

void NQMenuItemImageCCB::cleanup() {
    // The move back is stopped with the other actions: it will not finish.
    engine::MenuItemImage::cleanup();
    m_movingBack = false;
}
