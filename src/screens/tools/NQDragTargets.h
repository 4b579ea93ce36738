// The nodes of a screen that a dragged tool may act on, collected when the
// drag starts, and the question asked while it moves: which of them lies
// under the tool? Layout nodes are targets when they carry the custom
// property "targetId"; a tool names the ids it works on.
//
// Targets are kept by engine object id, not by pointer, and looked up each
// time they are asked for: a target that died or left its tree meanwhile (a
// visual state replaced under a dragged tool) is skipped and forgotten.
// Targets are tried in id order, which is creation order, so overlapping
// targets are answered the same way in every run.
//
// getCollisionRect is also the one geometric test of every tool node.
// Custom properties read (all optional):
//   collisionRadius   float  half the side of a square collision area, in
//                            percent of the window width (points)
//   collisionAnchorX  float  the square's centre, fraction of the content
//   collisionAnchorY         width / height (0.5 when absent)
// Without a radius, a child with tag -1000 is the collision area; else the
// node's own content. GL thread only.
#pragma once

#include <engine/Node.h>
#include <engine/Rect.h>

#include <map>
#include <string>
#include <vector>

class GameCharacterInterface;

class NQDragTargets {
public:
    // Registers the matching nodes of node's subtree (node first, then each
    // child's subtree in child order). A node matches when it has a custom
    // "targetId" and targetId is empty or equal to it; it is registered when
    // there is no model, or the model has no spot targetId, or that spot is
    // active. A node already registered stays registered once. Nothing for a
    // null node.
    void searchForDragTargets(engine::Node* node, const std::string& targetId, const GameCharacterInterface* model);

    // The first registered target, in id order, whose collision rectangle
    // has a width and a height and meets the tool's (edges included); null
    // for a null or invisible tool, or when none does. Transient: do not keep
    // the pointer past the current frame.
    engine::Node* getTargetUnderTool(engine::Node* tool);

    // The node's collision rectangle in world coordinates (points, y up, the
    // axis-aligned box around it when the node is rotated); (0, 0, 0, 0) for
    // a null node.
    static engine::Rect getCollisionRect(engine::Node* node);

    // Forgets node; true when it was registered (false, nothing changed, for
    // an unknown or null node).
    bool removeTarget(engine::Node* node);
    // True when no registered target is still in the tree it was found in.
    bool empty() const;
    // The registered targets still in their tree, in id order. Transient, as
    // getTargetUnderTool's answer.
    std::vector<engine::Node*> liveTargets() const;
    void clear() { m_targets.clear(); }

private:
    // The node registered under id, when it is alive and still has the root
    // it had then; null otherwise.
    static engine::Node* liveTarget(engine::Object::Id id, engine::Object::Id root);

    // Target id -> id of the root of its tree when it was registered.
    std::map<engine::Object::Id, engine::Object::Id> m_targets;
};
