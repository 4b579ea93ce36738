/*
 * Builds a glow by drawing a node's white silhouette into a texture, smearing it with shifted,
 * weighted copies and laying the result over the node with additive blending. An NQGlow object
 * makes one glow for its owner on first use, keeps a reference to it and runs one fade at a time.
 * The notification handlers leave that glow alone: they look up the node named in the payload,
 * reuse or add an NQGlowSprite child there and fade it.
 */
#include "framework/glow/NQGlow.h"

#include "core/log/qvLog.h"
#include "framework/menus/NQMenuItemImageCCB.h"
#include "framework/spritegroup/NQSpriteGroup.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NodeRef.h"

#include <engine/AppearanceActions.h>
#include <engine/CompositeActions.h>
#include <engine/Dictionary.h>
#include <engine/InstantActions.h>
#include <engine/RenderTexture.h>
#include <engine/String.h>
#include <engine/layout/CCBDynamicProperties.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultBlur = 5;
constexpr float kDefaultStrength = 50;
constexpr int kDefaultNotifiedOpacity = 100;
constexpr float kDefaultNotifiedDuration = 0.25f;

// The box of node and all its descendants in its own space.
engine::Rect boundingBoxWithChildren(engine::Node* node) {
    return NQSpriteGroup::calcBoundingBoxByChildren(node, node);
}

// Whole points covering side (rounding noise of transforms aside); 0 for
// a side that gives no pixels.
int pointsCovering(float side) { return side >= 1 ? int(std::ceil(side - 1e-3f)) : 0; }

// A box side under one point arrives here as 0, so an empty node yields null, and the callers then
// give up without a glow.
engine::RenderTexture* newTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    return engine::RenderTexture::create(width, height);
}

} // namespace

// The weights ------------------------------------------------------------------

NQBlurMatrix NQGlow::createBlurMatrix(int n) {
    NQBlurMatrix matrix;
    if (n <= 0) return matrix;
    matrix.n = n;
    matrix.weights.resize(std::size_t(n) * std::size_t(n));
    // The centre is a whole cell, so the peak is one cell and the weights
    // mirror about it.
    const float centre = float(n / 2);
    // The distance to the farthest corner, so no weight falls below centre squared. For n = 5,
    // centre is 2 and reach 2.83: the middle cell gets 4.83 squared, about 23.3, and a corner 2
    // squared, 4. For n = 1 the only weight is 0, and so is the sum.
    const float reach = std::hypot(centre, centre);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const float w = centre + reach - std::hypot(float(j) - centre, float(i) - centre);
            matrix.weights[std::size_t(i) * std::size_t(n) + std::size_t(j)] = w * w;
            matrix.sum += w * w;
        }
    }
    return matrix;
}

// The silhouette -----------------------------------------------------------------

engine::Sprite* NQGlow::createWhiteMaskSpriteForNode(engine::Node* node) {
    if (node == nullptr) return nullptr;
    const engine::Size box = boundingBoxWithChildren(node).size;
    const int width = pointsCovering(2 * box.width), height = pointsCovering(2 * box.height);
    engine::RenderTexture* shape = newTarget(width, height);
    engine::RenderTexture* white = newTarget(width, height);
    if (shape == nullptr || white == nullptr) return nullptr;
    const engine::Point centre{float(width) / 2, float(height) / 2};

    // The node as it looks, upright and unscaled, at the centre.
    const engine::Point position = node->getPosition();
    const engine::Point anchor = node->getAnchorPoint();
    const bool ignoresAnchor = node->isIgnoreAnchorPointForPosition();
    const float scaleX = node->getScaleX(), scaleY = node->getScaleY(), rotation = node->getRotation();
    // The live node itself is posed for the drawing, so nothing may return between here and the
    // last restoring call; the null checks on the targets stand above for that.
    node->setPosition(centre);
    node->setAnchorPoint(engine::Point{0.5f, 0.5f});
    node->ignoreAnchorPointForPosition(false);
    node->setScaleX(1);
    node->setScaleY(1);
    node->setRotation(0);
    shape->beginWithClear(0, 0, 0, 0);
    shape->drawNode(node);
    shape->end();
    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->ignoreAnchorPointForPosition(ignoresAnchor);
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    node->setRotation(rotation);

    // Only its alpha onto white: the alpha is copied as it stands.
    engine::Sprite* drawn = engine::Sprite::createWithTexture(shape->getTexture());
    if (drawn == nullptr) return nullptr;
    // A render texture holds its picture upside down in GL, so each sprite made from one is
    // flipped.
    drawn->setFlipY(true);
    drawn->setPosition(centre);
    // Source alpha enters with factor 1: 0.4 over the cleared 0 stays 0.4. Weighting it by itself
    // would give 0.16 and thin out soft edges.
    drawn->setBlendFunc(engine::kBlendPremultiplied);
    // White with alpha 0; the colour mask then blocks red, green and blue, so the texture stays
    // white and only its alpha takes the node's shape.
    white->beginWithClear(1, 1, 1, 0);
    engine::ColorMask alphaOnly;
    alphaOnly.r = alphaOnly.g = alphaOnly.b = false;
    white->setColorMask(alphaOnly);
    white->drawNode(drawn);
    white->end();

    engine::Sprite* mask = engine::Sprite::createWithTexture(white->getTexture());
    if (mask == nullptr) return nullptr;
    mask->setPosition(centre);
    mask->setFlipY(true);
    return mask;
}

engine::Texture* NQGlow::createGlowTextureForNode(engine::Node* node, int n, float strength) {
    if (node == nullptr) return nullptr;
    engine::Sprite* mask = createWhiteMaskSpriteForNode(node);
    if (mask == nullptr) return nullptr;
    // Without a blur the silhouette itself is the glow: strength has no effect, and the texture
    // keeps the mask's size of twice the box.
    if (n <= 1) return mask->getTexture();

    const engine::Size box = boundingBoxWithChildren(node).size;
    const NQBlurMatrix matrix = createBlurMatrix(n);
    // The copies are shifted by 0 to n - 1 on each axis, so together they reach n - 1 beyond the
    // box: a width of 100 with n = 5 needs 104.
    engine::RenderTexture* target = newTarget(pointsCovering(box.width) + n - 1, pointsCovering(box.height) + n - 1);
    if (target == nullptr) return nullptr;
    target->beginWithClear(0, 0, 0, 0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const float share = matrix.sum > 0 ? matrix.at(i, j) / matrix.sum : 0;
            mask->setPosition(box.width / 2 + float(j), box.height / 2 + float(i));
            // With n = 5 and strength 50 a corner's share is 4 / 230.3, which gives opacity 221;
            // the other 21 copies come out above 255 and are clamped, as a byte cannot hold more.
            mask->setOpacity(std::uint8_t(std::clamp(strength * 255 * share, 0.0f, 255.0f)));
            target->drawNode(mask);
        }
    }
    target->end();
    return target->getTexture();
}

engine::Sprite* NQGlow::createGlowSpriteForNode(engine::Node* node, int n, float strength) {
    engine::Texture* texture = createGlowTextureForNode(node, n, strength);
    // Covers a null node too, so node can be used below.
    if (texture == nullptr) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (sprite == nullptr) return nullptr;
    const engine::Size size = node->getContentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    sprite->setBlendFunc(engine::kBlendAdditive);
    sprite->setFlipY(true);
    return sprite;
}

NQGlowSprite* NQGlowSprite::createWithOwner(engine::Node* node, int n, float strength) {
    engine::Texture* texture = NQGlow::createGlowTextureForNode(node, n, strength);
    if (texture == nullptr) return nullptr;
    auto* sprite =
        engine::createAutoreleased(new NQGlowSprite(), [&](NQGlowSprite& s) { return s.initWithTexture(texture); });
    if (sprite == nullptr) return nullptr;
    const engine::Size size = node->getContentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    sprite->setBlendFunc(engine::kBlendAdditive);
    sprite->setFlipY(true);
    sprite->setOpacity(0);
    sprite->setVisible(true);
    node->addChild(sprite, int(node->getChildrenCount()));
    return sprite;
}

// One node's glow ------------------------------------------------------------------

NQGlow::NQGlow(engine::Node* owner) : m_owner(owner) {}

NQGlow::~NQGlow() {
    if (m_glow == nullptr) return;
    // The reference taken in getGlow keeps the sprite alive through these calls, so it is given
    // back last.
    m_glow->stopAllActions();
    m_glow->removeFromParent(true);
    m_glow->release();
}

engine::Sprite* NQGlow::getGlow() {
    // A failed attempt leaves m_glow null, so the next call tries again.
    if (m_glow != nullptr || m_owner == nullptr) return m_glow;
    engine::Sprite* glow = createGlowSpriteForNode(m_owner, kDefaultBlur, kDefaultStrength);
    if (glow == nullptr) return nullptr;
    glow->setOpacity(0);
    glow->setVisible(true);
    engine::Node* parent = m_owner;
    if (auto* item = dynamic_cast<NQMenuItemImageCCB*>(m_owner)) {
        if (item->getNormalImage() != nullptr) parent = item->getNormalImage();
    }
    parent->addChild(glow, 1);
    m_glow = glow;
    m_glow->retain();
    return m_glow;
}

void NQGlow::runFade(engine::Action* fade) {
    engine::Sprite* glow = getGlow();
    if (glow == nullptr) return;
    // Stops the previous fade only, found by its tag; two running fades would both set the
    // opacity.
    glow->stopActionByTag(kFadeTag);
    fade->setTag(kFadeTag);
    glow->runAction(fade);
}

void NQGlow::fadeIn(float seconds) { runFade(engine::FadeTo::create(seconds, kGlowOpacity)); }

void NQGlow::fadeOut(float seconds) { runFade(engine::FadeTo::create(seconds, 0)); }

void NQGlow::animate(float fadeInSeconds, float holdSeconds, float fadeOutSeconds) {
    // One sequence carries one tag, so a later fade cancels the hold and the fade-out as well.
    runFade(engine::Sequence::create({engine::FadeTo::create(fadeInSeconds, kGlowOpacity),
                                      engine::Delay::create(holdSeconds), engine::FadeTo::create(fadeOutSeconds, 0)}));
}

// The notifications --------------------------------------------------------------------

engine::Node* NQGlow::atollnode(const char* text) {
    engine::Node* node = nullptr;
    if (text != nullptr) {
        // NodeRef::find reads from a payload, so the text is wrapped in one.
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(text), "node");
        node = NodeRef::find(payload, "node");
    }
    qvLog(QvLogLevel::Debug, "QV", "atollnode str=%s node=%p", text ? text : "(null)", static_cast<void*>(node));
    return node;
}

void NQGlow::onGlow(const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) return;
    engine::String* name = data.dictionary->valueForKey("notificationId");
    // A payload without "notificationId" gives an empty name, which the overload handles like any
    // name but "glowOut": it fades to the node's glow opacity.
    onGlow(name ? name->text() : std::string(), data);
}

void NQGlow::onGlow(const std::string& name, const NQS::NotificationData& data) {
    if (data.dictionary == nullptr) return;
    engine::String* text = data.dictionary->valueForKey("node");
    engine::Node* node = atollnode(text ? text->text().c_str() : nullptr);
    if (node == nullptr) return;

    int opacity = kDefaultNotifiedOpacity;
    float duration = kDefaultNotifiedDuration;
    if (auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node)) {
        if (store->hasProperty("glowOpacity")) opacity = store->getIntProperty("glowOpacity");
        if (store->hasProperty("glowDuration")) duration = store->getFloatProperty("glowDuration");
    }
    // A node scaled to zero on either axis shows nothing, its glow child included, so the event is
    // dropped, "glowOut" too.
    if (node->getScaleX() == 0 || node->getScaleY() == 0) return;

    engine::Sprite* glow = NQLayer::getFirstChildOfType<NQGlowSprite>(node);
    // Reusing the child above keeps repeated events from stacking glows. A "glowOut" with no glow
    // present also makes one here; it fades from 0 to 0 and removes itself.
    if (glow == nullptr) glow = NQGlowSprite::createWithOwner(node, 1, kDefaultStrength);
    if (glow == nullptr) return;
    // Also cancels a RemoveSelf still waiting from a "glowOut"; otherwise a glow brought back
    // during its fade-out would vanish when that sequence ended.
    glow->stopAllActions();
    if (name == "glowOut") {
        glow->runAction(engine::Sequence::create({engine::FadeTo::create(duration, 0), engine::RemoveSelf::create()}));
    } else {
        glow->runAction(engine::FadeTo::create(duration, std::uint8_t(opacity & 0xFF)));
    }
}
