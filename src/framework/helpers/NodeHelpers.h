// Free helpers the screens, games and the painting activity use for random
// numbers, screen-relative sizes, z order, bounding boxes, hit tests,
// collisions, particles and pausing a node tree. They keep no state.
#pragma once

#include <engine/Point.h>
#include <engine/Rect.h>

#include <string>

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

// Random numbers, all from lrand48 (a non-negative 31-bit value).
// A value in [low, high): low when the range is empty (low equals high, or
// high + 1). Swapped bounds answer within them too: in (high, low].
int getRandomIntInRange(int low, int high);
int getRandomInt(int low, int high);
// low + lrand48() / (2^31 / (high - low)); low when high - low is 0.
float getRandomFloatInRange(float low, float high);
float getRandomFloat(float low, float high);
// (getRandomIntInRange(x, x + width), getRandomIntInRange(y, y + height)),
// the bounds cut to whole numbers.
engine::Point getRandomPointInRect(const engine::Rect& rect);

// percent of the director's window width (height) when ofWindow, else 0.
float xPercentageToPoint(float percent, bool ofWindow);
float yPercentageToPoint(float percent, bool ofWindow);

// The largest (smallest) z order among the children of the node's parent,
// at least (at most) 0; 0 without a parent or children.
int getMaxZOrder(engine::Node* node);
int getMinZOrder(engine::Node* node);
// With a parent: reorders the node above (below) all its siblings.
void bringNodeToFront(engine::Node* node);
void bringNodeToBack(engine::Node* node);

// The rectangle, in the node's own coordinates, spanning the bounding boxes
// of its sprite children and the point (0, 0); (0, 0, 0, 0) without sprite
// children.
engine::Rect getNodeBoundingBox(engine::Node* node);
// The world point, converted into the node's space, lies in its bounding box.
bool isNodeTouched(engine::Node* node, const engine::Point& point);
bool checkCollisionUsingBoundingBoxes(const engine::Rect& a, const engine::Rect& b);
// Whether the two nodes' bounding boxes overlap on screen: both boxes are
// taken into world coordinates through their nodes' transforms (siblings
// or not). False when either node is missing.
bool checkNodesCollision(engine::Node* a, engine::Node* b);

// A particle system from the file (resolved by the content manager), placed
// at position in parent (when given) and removed when it finishes; null
// (logged) when the file cannot be resolved or read.
engine::ParticleSystem* addParticles(const std::string& file, engine::Node* parent, const engine::Point& position);

// The node's position taken from its parent's space into the space of
// target's parent (a node without a parent stands in world space).
engine::Point positionInParentOf(engine::Node* node, engine::Node* target);
// The picture file (resolved by the content manager, loaded through the
// texture cache) onto sprite, the texture rectangle the whole picture;
// false, the sprite unchanged, without a sprite or when the file does not load.
bool setSpriteImage(engine::Sprite* sprite, const std::string& file);

// Pauses (resumes) the node's timers and actions, then those of every
// descendant, depth first. Nothing for none.
void pauseActions(engine::Node* node);
void resumeActions(engine::Node* node);
