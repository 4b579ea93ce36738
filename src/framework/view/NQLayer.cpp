#include "framework/view/NQLayer.h"
#include "framework/ccb/NodeCast.h"

#include "core/log/qvLog.h"
#include "framework/view/NQViewController.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/ConfigurationService.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/String.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>
#include <engine/TouchDispatcher.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <cstdio>
#include <map>

namespace {

const engine::CCBDynamicProperties* storeOf(const engine::Node* node) {
    return nodecast::cast<const engine::CCBDynamicProperties>(node);
}

bool hasProperty(const engine::Node* node, const std::string& property) {
    const engine::CCBDynamicProperties* store = storeOf(node);
    return store != nullptr && store->hasProperty(property);
}

bool propertyEquals(const engine::Node* node, const std::string& property, const std::string& value) {
    if (!hasProperty(node, property)) return false;
    engine::String* text = storeOf(node)->getCCStringProperty(property);
    return text != nullptr && text->text() == value;
}

void collect(engine::Array* array, engine::Node* node, const std::string& property, const std::string* value) {
    if (node == nullptr) return;
    if (value ? propertyEquals(node, property, *value) : hasProperty(node, property)) array->addObject(node);
    for (engine::Node* child : node->getChildren()) collect(array, child, property, value);
}

unsigned nextPowerOfTwo(unsigned value) {
    unsigned power = 1;
    while (power < value && power < (1u << 31)) power <<= 1;
    return power;
}

} // namespace

NQLayer::~NQLayer() { setViewController(nullptr); }

NQLayer* NQLayer::create() {
    return engine::createAutoreleased(new NQLayer(), [](NQLayer& layer) { return layer.init(); });
}

bool NQLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchEnabled(true);
    setAccelerometerEnabled(false);
    return true;
}

void NQLayer::setViewController(NQViewController* controller) {
    if (controller == m_viewController) return;
    engine::safeRetain(controller);
    NQViewController* old = m_viewController;
    m_viewController = controller;
    engine::safeRelease(old);
}

void NQLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_viewController) m_viewController->onEnter();
}

void NQLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    if (m_viewController) m_viewController->onEnterTransitionDidFinish();
}

void NQLayer::onExit() {
    engine::Layer::onExit();
    if (m_viewController) {
        // Keep the controller alive through its onExit even if that drops
        // the view's last other reference.
        NQViewController* controller = m_viewController;
        controller->retain();
        controller->setView(nullptr);
        controller->onExit();
        controller->release();
    }
}

void NQLayer::registerWithTouches() {
    const int priority = 1000 - getZOrder();
    setTouchPriority(priority);
    setSwallowsTouches(true);
    engine::Director::instance().getTouchDispatcher()->addTargetedDelegate(this, priority, true);
}

bool NQLayer::onTouchBegan(engine::Touch* touch, engine::TouchEvent* event) {
    return m_viewController != nullptr && m_viewController->ccTouchBegan(touch, event);
}

void NQLayer::onTouchMoved(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_viewController) m_viewController->ccTouchMoved(touch, event);
}

void NQLayer::onTouchEnded(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_viewController) m_viewController->ccTouchEnded(touch, event);
}

void NQLayer::onTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) {
    if (m_viewController) m_viewController->ccTouchCancelled(touch, event);
}

NQLayer* NQLayer::getRootView(engine::Node* node) { return getParentOfType<NQLayer>(node); }

NQViewController* NQLayer::getRootViewController(engine::Node* node) {
    NQLayer* root = getRootView(node);
    return root != nullptr ? root->getViewController() : nullptr;
}

engine::Node* NQLayer::getChildByProperty(engine::Node* node, const std::string& property, const std::string& value) {
    if (node == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "node is null in %s", "getChildByProperty");
        return nullptr;
    }
    if (propertyEquals(node, property, value)) return node;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = getChildByProperty(child, property, value)) return found;
    }
    return nullptr;
}

engine::Array* NQLayer::getChildrenWithProperty(engine::Node* node, const std::string& property) {
    engine::Array* array = engine::Array::create();
    collect(array, node, property, nullptr);
    return array;
}

engine::Array* NQLayer::getChildrenWithProperty(engine::Node* node, const std::string& property,
                                                const std::string& value) {
    engine::Array* array = engine::Array::create();
    collect(array, node, property, &value);
    return array;
}

void NQLayer::getChildrenWithProperty(engine::Array* array, engine::Node* node, const std::string& property) {
    if (array) collect(array, node, property, nullptr);
}

void NQLayer::getChildrenWithProperty(engine::Array* array, engine::Node* node, const std::string& property,
                                      const std::string& value) {
    if (array) collect(array, node, property, &value);
}

bool NQLayer::isVisibleIncludingParents(engine::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

void NQLayer::copySprite(engine::Sprite* source, engine::Sprite* target) {
    if (source == nullptr || target == nullptr) return;
    target->initWithTexture(source->getTexture());
    target->setOpacity(source->getOpacity());
    target->setColor(source->getColor());
    target->setBlendFunc(source->getBlendFunc());
    target->setFlipX(source->isFlipX());
    target->setFlipY(source->isFlipY());
    target->setOpacityModifyRGB(source->isOpacityModifyRGB());
}

void NQLayer::copyNode(engine::Node* source, engine::Node* target) {
    if (source == nullptr || target == nullptr) return;
    // The sprite look first: initialising a sprite anew with a texture resets
    // its anchor point and content size, which must end up as source's.
    auto* sourceSprite = dynamic_cast<engine::Sprite*>(source);
    auto* targetSprite = dynamic_cast<engine::Sprite*>(target);
    if (sourceSprite && targetSprite) copySprite(sourceSprite, targetSprite);
    target->setPosition(source->getPosition());
    target->setTag(source->getTag());
    target->setContentSize(source->getContentSize());
    target->setRotation(source->getRotation());
    target->setScaleX(source->getScaleX());
    target->setScaleY(source->getScaleY());
    target->setVisible(source->isVisible());
    target->setAnchorPoint(source->getAnchorPoint());
    target->ignoreAnchorPointForPosition(source->isIgnoreAnchorPointForPosition());
    target->setSkewX(source->getSkewX());
    target->setSkewY(source->getSkewY());
    if (engine::Node* parent = source->getParent()) parent->addChild(target, source->getZOrder());
}

engine::Node* NQLayer::getFirstChildWithTag(engine::Node* node, int tag, bool visibleOnly) {
    if (tag == -1 || node == nullptr) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        if (child->getTag() == tag && (!visibleOnly || child->isVisible())) return child;
        if (engine::Node* found = getFirstChildWithTag(child, tag, visibleOnly)) return found;
    }
    return nullptr;
}

engine::Node* NQLayer::getChildByTagRecursive(engine::Node* node, int tag) {
    if (node == nullptr) return nullptr;
    if (engine::Node* direct = node->getChildByTag(tag)) return direct;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = getChildByTagRecursive(child, tag)) return found;
    }
    return nullptr;
}

void NQLayer::fadeInAllChildren(engine::Node* node, float duration) {
    if (node == nullptr) return;
    const std::uint8_t opacity = node->getOpacity();
    node->runAction(
        engine::Sequence::create({engine::FadeTo::create(0, 0), engine::FadeTo::create(duration, opacity)}));
    for (engine::Node* child : node->getChildren()) fadeInAllChildren(child, duration);
}

void NQLayer::setOpacityTree(engine::Node* node, std::uint8_t opacity) {
    if (node == nullptr) return;
    node->setOpacity(opacity);
    for (engine::Node* child : node->getChildren()) setOpacityTree(child, opacity);
}

engine::Node* NQLayer::getNodeForInheritedProperty(engine::Node* node, const std::string& property) {
    for (; node != nullptr; node = node->getParent()) {
        if (hasProperty(node, property)) return node;
    }
    return nullptr;
}

std::string NQLayer::textureCacheStatistics() {
    engine::TextureCache& cache = engine::TextureCache::instance();
    const std::vector<std::string> keys = cache.keys();
    std::map<unsigned long, std::vector<std::string>, std::greater<>> bySize;
    unsigned long long total = 0;
    char buffer[512];
    for (const std::string& key : keys) {
        engine::Texture* texture = cache.textureForKey(key);
        if (texture == nullptr) continue;
        const unsigned wide = static_cast<unsigned>(texture->getPixelsWide());
        const unsigned high = static_cast<unsigned>(texture->getPixelsHigh());
        const unsigned long bytes =
            static_cast<unsigned long>(static_cast<unsigned long long>(texture->getBitsPerPixel()) *
                                       nextPowerOfTwo(wide) * nextPowerOfTwo(high) / 8);
        total += bytes;
        const auto slash = key.rfind('/');
        const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
        std::snprintf(buffer, sizeof buffer, "%s (%dx%d)", name.c_str(), texture->getPixelsWide(),
                      texture->getPixelsHigh());
        bySize[bytes].push_back(buffer);
    }
    std::snprintf(buffer, sizeof buffer, "%s: %dMB in %d textures:\n", "textureCacheStatistics",
                  static_cast<int>(total / 1048576), static_cast<int>(keys.size()));
    std::string report = buffer;
    for (const auto& [bytes, labels] : bySize) {
        const unsigned long count = labels.size();
        std::snprintf(buffer, sizeof buffer, "%.1fMB (%lu x %.1fKB): ", bytes * count / 1048576.0, count,
                      bytes / 1024.0);
        report += buffer;
        for (std::size_t i = 0; i < labels.size() && i < 10; ++i) {
            if (i > 0) report += ", ";
            report += labels[i];
        }
        if (count > 10) {
            std::snprintf(buffer, sizeof buffer, " and %lu more", count - 10);
            report += buffer;
        }
        report += "\n";
    }
    return report;
}

void NQLayer::notify(const std::string& notificationId, engine::Dictionary* dictionary) {
    if (notificationId.empty()) {
        // The centre refuses an empty name by ending the delivery with an
        // exception; a poster that has nothing to name posts nothing.
        qvLog(QvLogLevel::Error, "QV", "NQLayer::notify: empty notification name, nothing posted");
        return;
    }
    engine::Dictionary* payload = engine::Dictionary::createWithDictionary(dictionary);
    payload->setObject(engine::String::create(notificationId), "notificationId");
    NQS::NotificationCenter::m_sharedInstance.postNotification(notificationId, NQS::NotificationData(payload));
}

namespace HalcyraMacros {

void _makeNodeProportionalByX(engine::Node* node) {
    if (node == nullptr) return;
    engine::GLView* view = engine::Director::instance().getOpenGLView();
    if (view == nullptr) return;
    const engine::Size frame = view->getFrameSize();
    const bool landscape = NQS::ConfigurationService::instance()->get("orientation") == "landscape";
    const float designWidth = landscape ? 1024.0f : 768.0f;
    const float designHeight = landscape ? 768.0f : 1024.0f;
    if (frame.width <= 0 || frame.height <= 0) return;
    node->setScaleX(node->getScaleY() * (frame.width / designWidth) / (frame.height / designHeight));
}

} // namespace HalcyraMacros
