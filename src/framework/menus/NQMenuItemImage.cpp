/*
 * Runs a menu item that darkens its pictures while pressed, pops up on a notification and can take
 * in other nodes as overlays. A press darkens after kColorDelay and a release restores at once; an
 * activation darkens at once and restores after the same delay. Both go through
 * setObjectColorDeep, which keeps the original colours in m_savedColors until they are given back.
 * The two timers have separate keys, so that each can be cancelled without touching the other.
 */
#include "framework/menus/NQMenuItemImage.h"

#include "core/log/qvLog.h"

#include <engine/CompositeActions.h>
#include <engine/EaseActions.h>
#include <engine/LabelTTF.h>
#include <engine/Sprite.h>
#include <engine/TransformActions.h>

#include <algorithm>

namespace {
const char* const kSelectedColorKey = "NQMenuItemImage.setSelectedColor";
const char* const kActivatedColorKey = "NQMenuItemImage.unsetActivatedColor";

// A named image, or true with null for an empty name.
bool loadImage(const std::string& file, engine::Sprite*& out) {
    out = nullptr;
    // An empty name is no failure: create insists on the normal image but may go without the
    // others.
    if (file.empty()) return true;
    out = engine::Sprite::create(file);
    return out != nullptr;
}
} // namespace

NQMenuItemImage::NQMenuItemImage(std::string name) : m_name(std::move(name)) {
    m_popRegistration = NQS::NotificationCenter::m_sharedInstance.observe(
        m_name + "." + "popMenuItem", this, [this](const std::string&, const NQS::NotificationData&) { popUp(); });
}

NQMenuItemImage::~NQMenuItemImage() {
    for (engine::Node* child : getChildren()) child->stopAllActions();
    m_popRegistration.reset();
    unschedule(kSelectedColorKey);
    unschedule(kActivatedColorKey);
}

NQMenuItemImage* NQMenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                         const std::string& disabledImage, engine::Object* target, Callback selector,
                                         const std::string& name) {
    engine::Sprite* normal = nullptr;
    engine::Sprite* pressed = nullptr;
    engine::Sprite* disabled = nullptr;
    if (normalImage.empty() || !loadImage(normalImage, normal) || !loadImage(selectedImage, pressed) ||
        !loadImage(disabledImage, disabled)) {
        qvLog(QvLogLevel::Error, "QV", "NQMenuItemImage::create ERROR cannot load the images of %s", name.c_str());
        return nullptr;
    }
    return engine::createAutoreleased(new NQMenuItemImage(name), [&](NQMenuItemImage& item) {
        return item.initWithNodes(normal, pressed, disabled, target, std::move(selector));
    });
}

void NQMenuItemImage::setOpacity(std::uint8_t opacity) {
    engine::MenuItemImage::setOpacity(opacity);
    for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}

void NQMenuItemImage::activate() {
    retain(); // the callback may remove the item
    engine::MenuItemImage::activate();
    setObjectColorDeep(true);
    scheduleOnce(
        kActivatedColorKey, [this](float dt) { unsetActivatedColor(dt); }, kColorDelay);
    release();
}

void NQMenuItemImage::selected() {
    // A new press soon after an activation must stop the pending restore, or the item would
    // lighten while held.
    unschedule(kActivatedColorKey);
    if (isSelected()) return;
    engine::MenuItemImage::selected();
    scheduleOnce(
        kSelectedColorKey, [this](float dt) { setSelectedColor(dt); }, kColorDelay);
}

void NQMenuItemImage::unselected() {
    // A press shorter than kColorDelay ends here before the timer has darkened anything.
    unschedule(kSelectedColorKey);
    if (!isSelected()) return;
    engine::MenuItemImage::unselected();
    setObjectColorDeep(false);
}

void NQMenuItemImage::setSelectedColor(float) {
    if (isSelected()) setObjectColorDeep(true);
}

void NQMenuItemImage::unsetActivatedColor(float) { setObjectColorDeep(false); }

void NQMenuItemImage::setObjectColor(engine::Node* object, bool dark) {
    if (object == nullptr || dynamic_cast<engine::LabelTTF*>(object) != nullptr) return;
    const engine::Object::Id id = object->objectId();
    auto saved = std::find_if(m_savedColors.begin(), m_savedColors.end(),
                              [id](const SavedColor& entry) { return entry.objectId == id; });
    if (dark) {
        if (saved != m_savedColors.end()) return; // already dark: darkening twice would drift
        const engine::Color3B original = object->getColor();
        // Keyed by object id, not by pointer, so that a child destroyed while dark is simply not
        // found when the colours are restored.
        m_savedColors.push_back(SavedColor{id, original});
        auto darken = [this](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * m_colorFactor); };
        object->setColor(engine::Color3B(darken(original.r), darken(original.g), darken(original.b)));
    } else if (saved != m_savedColors.end()) {
        object->setColor(saved->color);
        m_savedColors.erase(saved);
    }
}

void NQMenuItemImage::setObjectColorDeep(bool dark) {
    // Repeated calls with the same state do nothing, so a child added while the item is dark keeps
    // its own colour.
    if (dark == m_darkened) return;
    m_darkened = dark;
    if (dark) {
        for (engine::Node* child : getChildren()) {
            setObjectColor(child, true);
            // A nested menu item has its pictures as children, so these are darkened too; deeper
            // levels are not reached.
            if (dynamic_cast<engine::MenuItem*>(child) != nullptr)
                for (engine::Node* grandchild : child->getChildren()) setObjectColor(grandchild, true);
        }
        return;
    }
    // Everything darkened gets its colour back, also a child that was moved
    // elsewhere meanwhile.
    for (const SavedColor& entry : m_savedColors)
        if (auto* node = dynamic_cast<engine::Node*>(engine::Object::find(entry.objectId))) node->setColor(entry.color);
    m_savedColors.clear();
}

void NQMenuItemImage::popUp() {
    if (engine::Action* running = getActionByTag(kPopUpActionTag)) {
        // Still popping: the scale now is not the one to grow back to.
        stopAction(running);
    } else {
        m_restScaleX = getScaleX();
        m_restScaleY = getScaleY();
    }
    // Vanishes at once, stays hidden for 1.2 s, then grows back in 0.7 s, overshooting a little
    // before it settles at the rest scale.
    engine::Sequence* pop = engine::Sequence::create(
        {engine::ScaleTo::create(0.0f, 0.0f), engine::Delay::create(1.2f),
         engine::EaseBackOut::create(engine::ScaleTo::create(0.7f, m_restScaleX, m_restScaleY))});
    pop->setTag(kPopUpActionTag);
    runAction(pop);
}

void NQMenuItemImage::addOverlay(engine::Node* node) {
    if (node == nullptr) return;
    const float scaleX = getScaleX();
    const float scaleY = getScaleY();
    if (scaleX == 0.0f || scaleY == 0.0f) {
        qvLog(QvLogLevel::Error, "QV", "NQMenuItemImage::addOverlay ERROR %s has scale 0", m_name.c_str());
        return;
    }
    // Both boxes are in their parents' spaces, so the node keeps its place on screen when it and
    // the item share a parent. All values are taken before the move, while the node still has its
    // old position and scale.
    const engine::Rect nodeBox = node->boundingBox();
    const engine::Rect itemBox = boundingBox();
    const engine::Size& size = node->getContentSize();
    const engine::Point& anchor = node->getAnchorPoint();
    // The node's anchor point measured from the item's lower-left corner, in the item's unscaled
    // units. On one axis, with the item's box at 100 and scale 2, and a node at 140, 40 wide,
    // anchor 0.5 and scale 1: (40 + 20) / 2 = 30, and the new scale is 0.5.
    const engine::Point position(
        ((nodeBox.origin.x - itemBox.origin.x) + size.width * anchor.x * node->getScaleX()) / scaleX,
        ((nodeBox.origin.y - itemBox.origin.y) + size.height * anchor.y * node->getScaleY()) / scaleY);
    const float newScaleX = node->getScaleX() / scaleX;
    const float newScaleY = node->getScaleY() / scaleY;

    // Removal from the old parent may drop the last reference, so one is held until addChild has
    // taken its own.
    node->retain();
    if (node->getParent() != nullptr) node->removeFromParent(false);
    addChild(node, 1);
    node->setPosition(position);
    node->setOpacity(255);
    node->setScaleX(newScaleX);
    node->setScaleY(newScaleY);
    node->release();
}
