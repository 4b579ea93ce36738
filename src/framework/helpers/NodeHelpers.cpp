/*
 * Draws random numbers and measures, orders, tests, loads and pauses nodes. Hit tests and node
 * collisions both rest on getNodeBoundingBox, which measures in the node's own space: a hit test
 * brings the point into that space, a collision takes both boxes out to world space. Files go
 * through the content manager's lookup first, and an empty path counts as not found.
 */
#include "framework/helpers/NodeHelpers.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"

#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>
#include <engine/TextureCache.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

int getRandomIntInRange(int low, int high) {
    // Widened before subtracting, since high - low can exceed the range of int.
    const long long span = static_cast<long long>(high) - low;
    // A span of 0 has to leave here, as the remainder below would divide by zero. For -1, low is
    // the only possible answer.
    if (span == 0 || span == -1) return low;
    // With a draw of 10, bounds (3, 7) give 3 + 10 % 4 = 5, and swapped bounds (7, 3) give 7 - 10
    // % 4 = 5.
    const long long draw = lrand48();
    // Swapped bounds count down from low, so the answer stays between them.
    if (span < 0) return static_cast<int>(low - draw % -span);
    return static_cast<int>(low + draw % span);
}

int getRandomInt(int low, int high) { return getRandomIntInRange(low, high); }

float getRandomFloatInRange(float low, float high) {
    const float span = high - low;
    if (span == 0) return low;
    // Divided in double to keep all 31 bits of the draw; the cast to float can still round the
    // largest draws up to high. Swapped bounds give a negative span and count down from low.
    return low + static_cast<float>(static_cast<double>(lrand48()) / (2147483648.0 / span));
}

float getRandomFloat(float low, float high) { return getRandomFloatInRange(low, high); }

engine::Point getRandomPointInRect(const engine::Rect& rect) {
    // The far edges are cut after adding, not the sizes: x 10.7 and width 5.5 give 10 and 16, so
    // the answers run from 10 to 15.
    const int x = static_cast<int>(rect.origin.x);
    const int y = static_cast<int>(rect.origin.y);
    const int right = static_cast<int>(rect.origin.x + rect.size.width);
    const int top = static_cast<int>(rect.origin.y + rect.size.height);
    return {static_cast<float>(getRandomIntInRange(x, right)), static_cast<float>(getRandomIntInRange(y, top))};
}

float xPercentageToPoint(float percent, bool ofWindow) {
    return ofWindow ? percent * engine::Director::instance().getWinSize().width / 100 : 0;
}

float yPercentageToPoint(float percent, bool ofWindow) {
    return ofWindow ? percent * engine::Director::instance().getWinSize().height / 100 : 0;
}

int getMaxZOrder(engine::Node* node) {
    int most = 0;
    if (node != nullptr && node->getParent() != nullptr) {
        for (engine::Node* sibling : node->getParent()->getChildren()) most = std::max(most, sibling->getZOrder());
    }
    return most;
}

int getMinZOrder(engine::Node* node) {
    int least = 0;
    if (node != nullptr && node->getParent() != nullptr) {
        for (engine::Node* sibling : node->getParent()->getChildren()) least = std::min(least, sibling->getZOrder());
    }
    return least;
}

void bringNodeToFront(engine::Node* node) {
    // The maximum includes the node's own z order, so a node already in front at 3 moves to 4, and
    // each further call raises it again.
    if (node != nullptr && node->getParent() != nullptr) node->getParent()->reorderChild(node, getMaxZOrder(node) + 1);
}

void bringNodeToBack(engine::Node* node) {
    if (node != nullptr && node->getParent() != nullptr) node->getParent()->reorderChild(node, getMinZOrder(node) - 1);
}

engine::Rect getNodeBoundingBox(engine::Node* node) {
    if (node == nullptr) return {};
    // Starting from 0 keeps the node's origin in the box: a single sprite from (50, 50) to (80,
    // 90) gives (0, 0, 80, 90).
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any = false;
    for (engine::Node* child : node->getChildren()) {
        // Children of other kinds are skipped, and the loop does not descend into them, so sprites
        // nested inside a plain node do not count.
        if (dynamic_cast<engine::Sprite*>(child) == nullptr) continue;
        const engine::Rect box = child->boundingBox();
        left = std::min(left, box.getMinX());
        bottom = std::min(bottom, box.getMinY());
        right = std::max(right, box.getMaxX());
        top = std::max(top, box.getMaxY());
        any = true;
    }
    if (!any) return {};
    return {left, bottom, right - left, top - bottom};
}

bool isNodeTouched(engine::Node* node, const engine::Point& point) {
    if (node == nullptr) return false;
    return getNodeBoundingBox(node).containsPoint(node->convertToNodeSpace(point));
}

bool checkCollisionUsingBoundingBoxes(const engine::Rect& a, const engine::Rect& b) { return a.intersectsRect(b); }

namespace {
// The node's bounding box in world coordinates: the box of its own space
// taken through the node's whole transform (its position included), as the
// axis-aligned rectangle around the result.
engine::Rect worldBox(engine::Node* node) { return node->nodeToWorldTransform().apply(getNodeBoundingBox(node)); }
} // namespace

// A rotated node is tested by the upright rectangle around it, so two nodes can collide while
// their pictures do not touch.
bool checkNodesCollision(engine::Node* a, engine::Node* b) {
    if (a == nullptr || b == nullptr) return false;
    // Both boxes in one space, so the answer is whether they overlap on
    // screen wherever the nodes sit and whoever their parents are.
    return checkCollisionUsingBoundingBoxes(worldBox(a), worldBox(b));
}

engine::ParticleSystem* addParticles(const std::string& file, engine::Node* parent, const engine::Point& position) {
    const std::string path = NQS::CMService::lookForFile(file);
    if (path.empty()) {
        // Handing an empty name to the engine would read nothing useful; the
        // caller gets no system rather than a blank one.
        qvLog(QvLogLevel::Error, "QV", "addParticles: particle file not found %s", file.c_str());
        return nullptr;
    }
    engine::ParticleSystem* system = engine::ParticleSystem::create(path);
    if (system == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "addParticles: cannot read particle file %s", path.c_str());
        return nullptr;
    }
    system->setAutoRemoveOnFinish(true);
    system->setPosition(position);
    if (parent != nullptr) parent->addChild(system);
    return system;
}

// Both nodes must be given. With parents that are only shifted, a node at (10, 5) under a parent
// at (100, 50) is at (110, 55) in the world, and (50, 35) under a target parent at (60, 20).
engine::Point positionInParentOf(engine::Node* node, engine::Node* target) {
    engine::Node* from = node->getParent();
    engine::Node* to = target->getParent();
    const engine::Point world = from != nullptr ? from->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return to != nullptr ? to->convertToNodeSpace(world) : world;
}

bool setSpriteImage(engine::Sprite* sprite, const std::string& file) {
    if (sprite == nullptr) return false;
    const std::string path = NQS::CMService::lookForFile(file);
    engine::Texture* texture = path.empty() ? nullptr : engine::TextureCache::instance().addImage(path);
    if (texture == nullptr) return false;
    sprite->setTexture(texture);
    // Set along with the texture, so that a picture of another size is shown whole.
    sprite->setTextureRect(engine::Rect{engine::Point{}, texture->getContentSize()});
    return true;
}

void pauseActions(engine::Node* node) {
    if (node == nullptr) return;
    node->pauseSchedulerAndActions();
    for (engine::Node* child : node->getChildren()) pauseActions(child);
}

// No record is kept of what pauseActions stopped, so this also resumes descendants that were
// paused separately beforehand.
void resumeActions(engine::Node* node) {
    if (node == nullptr) return;
    node->resumeSchedulerAndActions();
    for (engine::Node* child : node->getChildren()) resumeActions(child);
}
