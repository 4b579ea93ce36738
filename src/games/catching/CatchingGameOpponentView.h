// A cannon of the present-catching game, layout class
// "CatchingGameOpponentView", read from its opponent type's layout with the
// game's controller as owner. Only its root node ("m_rootNode") is placed in
// the game's opponent node; the object stays outside the scene, kept by the
// controller's cannon list. Its timelines: "automatic" (idle, repeated),
// "preItemShot", "preBombShot", "postItemShot", "postBombShot"; the end of
// a pre-shot timeline fires the shot.
//
// Its picture is a CatchingGameOpponentSprite (layout class
// "CatchingGameOpponentSprite"), which takes the image its layout's
// "ResourceName" names in its cannon's opponent type. GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Layer.h>
#include <engine/Point.h>
#include <engine/Sprite.h>
#include <engine/layout/NQCCBAnimationManager.h>
#include <engine/layout/NodeLoader.h>

#include <string>

namespace CatchingGameV2 {

class CatchingGameViewController;

class CatchingGameOpponentView : public engine::Layer,
                                 public CcbLayer<CatchingGameOpponentView>,
                                 public engine::AnimationManagerDelegate {
public:
    static CatchingGameOpponentView* create();
    ~CatchingGameOpponentView() override;
    bool init() override;

    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    void willPlayAnimationSequenceNamed(engine::NQCCBAnimationManager*, const std::string&, engine::Node*) override {}
    virtual engine::Node* getRootNode() const { return m_rootNode; }
    // Retained; null clears it.
    virtual void setAnimationManager(engine::NQCCBAnimationManager* manager);
    virtual void setMainViewController(CatchingGameViewController* controller) { m_controller = controller; }
    virtual CatchingGameViewController* getMainViewController() const { return m_controller; }
    virtual int getOpponentIndex() const { return m_opponentIndex; }
    virtual void setOpponentIndex(int index) { m_opponentIndex = index; }

    void startAnimations();
    void runPreShotAnimation(bool isBomb);
    void runPostShotAnimation(bool isBomb);
    // The muzzle, in world coordinates.
    engine::Point getCannonPosition() const;
    void pauseGame();
    engine::NQCCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    // NQS::qv_assert naming the first outlet the layout left unbound.
    void requireOutlets() const;

private:
    void runTimeline(const std::string& name);

    engine::Node* m_rootNode = nullptr;
    engine::Node* m_itemReleasePosition = nullptr;
    CatchingGameViewController* m_controller = nullptr;          // not retained
    engine::NQCCBAnimationManager* m_animationManager = nullptr; // retained
    int m_opponentIndex = 0;
};

// A sprite with a resource name.
class CatchingGameBaseOpponentSprite : public engine::Sprite {
public:
    virtual void setResourceName(std::string name) { m_resourceName = std::move(name); }
    virtual std::string getResourceName() const { return m_resourceName; }

private:
    std::string m_resourceName;
};

// The sprite loader with the string property "ResourceName".
class CatchingGameOpponentSpriteLoader : public engine::SpriteLoader {
public:
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override;
};

class CatchingGameOpponentSprite : public CatchingGameBaseOpponentSprite,
                                   public CcbNode<CatchingGameOpponentSprite, CatchingGameOpponentSpriteLoader> {
public:
    // Empty, autoreleased.
    static CatchingGameOpponentSprite* create();
    // After the engine's own step: the image of the resource name in the
    // opponent type of the cannon the sprite belongs to (type 0 when it
    // hangs in no cannon).
    void onEnter() override;
    // The opponent type whose table names the image.
    void setOpponentType(int type) { m_opponentType = type; }
    int getOpponentType() const { return m_opponentType; }

private:
    int m_opponentType = 0;
};

} // namespace CatchingGameV2
