// A flying item of the present-catching game, layout class
// "CatchingGameItemView": a ball (a present) or a bomb, read from its own
// layout with the game's controller as owner. Only its root node
// ("m_rootNode") is placed in the game's scene; the object itself stays
// outside it, kept by the view's item list. Its timelines: "automatic"
// (idle, repeated), "flying", "hitScreen", "playerHit". GL thread.
#pragma once

#include "framework/ccb/CcbNode.h"

#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/layout/NQCCBAnimationManager.h>

#include <functional>
#include <string>

namespace engine {
class FiniteTimeAction;
}

namespace ServingGame {
class QvBaseSprite;
}

namespace CatchingGameV2 {

class CatchingGameView;

class CatchingGameItemView : public engine::Node,
                             public CcbNode<CatchingGameItemView, engine::NodeLoader>,
                             public engine::AnimationManagerDelegate {
public:
    static CatchingGameItemView* create();
    ~CatchingGameItemView() override;
    bool init() override;

    void completedAnimationSequenceNamed(engine::NQCCBAnimationManager* manager, const std::string& name) override;
    // Runs "hitScreen"; the call-back is not used (the timeline's end
    // removes the item).
    virtual void runHitScreenAnimation(const std::function<void()>& callback);
    virtual void runPlayerHitAnimation();
    virtual ServingGame::QvBaseSprite* getItemSprite() const { return m_itemSprite; }
    virtual engine::Node* getRootNode() const { return m_rootNode; }
    // Retained; null clears it.
    virtual void setAnimationManager(engine::NQCCBAnimationManager* manager);
    virtual engine::NQCCBAnimationManager* getAnimationManager() const { return m_animationManager; }
    virtual void setIsBomb(bool isBomb) { m_isBomb = isBomb; }
    virtual bool getIsBomb() const { return m_isBomb; }
    virtual void setMainView(CatchingGameView* view) { m_mainView = view; }
    virtual void setStartScaleX(float scale) { m_startScaleX = scale; }
    virtual void setStartScaleY(float scale) { m_startScaleY = scale; }
    void willPlayAnimationSequenceNamed(engine::NQCCBAnimationManager*, const std::string&, engine::Node*) override {}

    // "flying", with the sprite's scale to the end scale and its jump to
    // target (world coordinates), both over duration; then `then`.
    void runFlyingAnimation(const engine::Point& target, float jumpHeight, float duration, float endScaleX,
                            float endScaleY, engine::FiniteTimeAction* then);
    void startAutomaticAnimation();
    void addHitParticles();
    // NQS::qv_assert naming the first outlet the layout left unbound.
    void requireOutlets() const;

private:
    void runTimeline(const std::string& name);

    engine::Node* m_rootNode = nullptr;
    ServingGame::QvBaseSprite* m_itemSprite = nullptr;
    bool m_isBomb = false;
    engine::NQCCBAnimationManager* m_animationManager = nullptr; // retained
    engine::Node* m_hitParticles = nullptr;
    engine::Node* m_playerPlaceHolder = nullptr;
    CatchingGameView* m_mainView = nullptr; // not retained
    float m_startScaleX = 1;
    float m_startScaleY = 1;
};

} // namespace CatchingGameV2
