// A sliceable item, the root class of every item layout ("SlicingItem").
// Its nested SlicingItem nodes are its parts: when the item enters the
// scene they leave it for the controller's item layer and wait there,
// parked off screen, until a cut puts them in play. The item's sprite
// children are what the blade can hit. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Node.h>
#include <engine/layout/NQCCBAnimationManager.h>

#include <string>
#include <vector>

namespace slicing {

class GameController;

class SlicingItem : public engine::Node,
                    public CcbNode<SlicingItem, engine::NodeLoader>,
                    public engine::AnimationManagerDelegate {
public:
    static SlicingItem* create();
    ~SlicingItem() override;

    virtual void completedAnimationSequenceNamed(const std::string& name);
    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    virtual engine::Node* getTailParticlePlaceholder() const { return m_tailParticlePlaceholder; }
    virtual GameController* getController() const { return m_controller; }
    virtual engine::NQCCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    // On this item and, recursively, on every SlicingItem child.
    virtual void setController(GameController* controller);
    virtual void setAnimationManager(engine::NQCCBAnimationManager* manager);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // At least one part and not just hit.
    bool isSlicable() const { return !m_parts.empty() && !m_inactive; }
    // Not hittable for 0.2 s.
    void deactivateItem();
    void activateItem() { m_inactive = false; }
    // point: in the item's parent's space (the item layer).
    bool isTouched(const engine::Point& point) const;
    void runHitAnimation();
    // Runs "attackAnimation"; when it completes the controller takes amount
    // as a change of lives.
    void runAttackAnimation(const std::string& amount);

    const std::vector<SlicingItem*>& getParts() const { return m_parts; }
    const engine::Point& getHomePosition() const { return m_homePosition; }
    // Where parts wait until they come into play.
    static engine::Point parkingPlace();

private:
    engine::Node* m_tailParticlePlaceholder = nullptr;
    engine::Point m_homePosition;
    std::string m_attackAmount;
    GameController* m_controller = nullptr; // not retained
    std::vector<SlicingItem*> m_parts;      // held by the item layer
    bool m_inactive = false;
    engine::NQCCBAnimationManager* m_animationManager = nullptr; // retained
};

using SlicingItemLoader = SlicingItem::Loader;

} // namespace slicing
