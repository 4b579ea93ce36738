// The glow: a soft additive halo behind a node, a white silhouette of the
// node blurred with a fixed weight matrix and faded in and out. It lights
// pressed menu items and, through the notifications "glowIn" and
// "glowOut", any node a layout timeline names.
//
// NQGlow is a plain object kept as a member of the node it lights (the
// owner, which must outlive it: being a member, it does). Its sprite is
// made on first use and then only faded, so the n × n draws of the blur
// are paid once per node. NQGlowSprite is the sprite the notifications
// put on a node, a class of its own so it can be found again among the
// node's children.
//
// Sizes are in points. A node whose bounding box (with its children) is
// empty has no silhouette: every create answers null and the fades do
// nothing. GL thread.
#pragma once

#include "nqs/notification/NotificationCenter.h"

#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <string>
#include <vector>

// Weights of the blur: n × n, row i, column j, row-major; larger near the
// centre, symmetric about it (and about the diagonal), the largest at
// (n / 2, n / 2). sum normalises the weights.
struct NQBlurMatrix {
    int n = 0;
    std::vector<float> weights;
    float sum = 0;
    float at(int i, int j) const { return weights[std::size_t(i) * std::size_t(n) + std::size_t(j)]; }
};

class NQGlow {
public:
    // Action tag of every fade of a glow.
    static constexpr int kFadeTag = 234;
    // Opacity a glow fades in to.
    static constexpr std::uint8_t kGlowOpacity = 64;

    explicit NQGlow(engine::Node* owner);
    // Stops the glow sprite's actions and removes it from its parent.
    ~NQGlow();
    NQGlow(const NQGlow&) = delete;
    NQGlow& operator=(const NQGlow&) = delete;

    // The glow sprite, made on first use (blur 5, strength 50, opacity 0)
    // and added with z 1 to the owner, or to the normal image of an
    // NQMenuItemImageCCB. Null when the owner has no silhouette.
    engine::Sprite* getGlow();
    // Seconds. Each stops the previous fade first.
    void fadeIn(float seconds);
    void fadeOut(float seconds);
    void animate(float fadeInSeconds, float holdSeconds, float fadeOutSeconds);

    // The handler of "glowIn" and "glowOut": the payload's "node" (a node
    // id) gets an unblurred glow (its int property "glowOpacity", 100 when
    // absent, over its float property "glowDuration", 0.25 s when absent);
    // "glowOut" fades it to 0 and removes it. A stale or missing node, or
    // one scaled to 0 on an axis, gets nothing.
    // The name is the payload's "notificationId"; the second form takes
    // the posted name instead (for a direct subscription).
    static void onGlow(const NQS::NotificationData& data);
    static void onGlow(const std::string& name, const NQS::NotificationData& data);
    // The live node a payload's node text names (its object id); null for
    // null or stale text. Logs "atollnode str=%s node=%p".
    static engine::Node* atollnode(const char* text);
    static engine::Node* atollnode(const std::string& text) { return atollnode(text.c_str()); }

    static NQBlurMatrix createBlurMatrix(int n);
    // Autoreleased; null for a node without a silhouette. strength scales
    // the opacity of each of the blur's draws.
    static engine::Sprite* createGlowSpriteForNode(engine::Node* node, int n, float strength);
    // The silhouette blurred n × n (n <= 1: unblurred); the texture is
    // stored bottom row first, so a sprite of it is flipped vertically.
    static engine::Texture* createGlowTextureForNode(engine::Node* node, int n, float strength);
    // A sprite, twice the node's size, white where the node is opaque and
    // transparent elsewhere (the node's alpha as drawn), the node at its
    // centre. The node's placement is left as it was.
    static engine::Sprite* createWhiteMaskSpriteForNode(engine::Node* node);

private:
    void runFade(engine::Action* fade);

    engine::Node* m_owner = nullptr;  // not retained: the owner holds this glow
    engine::Sprite* m_glow = nullptr; // retained; child of the owner or of its normal image
};

class NQGlowSprite : public engine::Sprite {
public:
    // A sprite of node's glow texture at its content centre, additive,
    // flipped vertically, opacity 0, added to node above its children.
    // Autoreleased; null when node has no silhouette.
    static NQGlowSprite* createWithOwner(engine::Node* node, int n, float strength);
};
