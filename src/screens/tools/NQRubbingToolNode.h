// The tools rubbed back and forth over the pet (a cream, a sponge, a cloth).
// Each stroke over a target uses one unit of its life (spot level times
// sensitivity; 5 for a visible node that is no spot): "cure" per stroke, a
// stage ("cure2", "cure1"...) every sensitivity strokes, which lowers the
// spot, and "cure0" when the life is used up (after "visit" while the spot
// is active). A cured target leaves the drag unless its "removableTarget" is
// false. When every target of the drag is cured the tool posts
// "allvisited" and is consumed for them; a release consumes the ones cured
// so far. A target without life (an inactive spot, a hidden node that is no
// spot) takes no stroke.
//
// The group move lock is asked before the generic pick-up. A cancelled touch
// disables the tool until it next comes on stage. Targets are held by engine
// object id. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQGenericToolNode.h"
#include "model/GameCharacterInterface.h"
#include "screens/tools/DirectRubbingStateMachine.h"
#include "screens/tools/NQBasicToolNode.h"
#include "screens/tools/NQDragTargets.h"

#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace rubbingtool {

// Exists, visible, scaled on both axes, not a transparent sprite, and
// childless or with a seen child.
bool isSeen(engine::Node* node);
// The matching nodes of root's subtree, node before children, each as often
// as it matches.
void collectTargets(engine::Node* root, const std::string& targetId, std::vector<engine::Node*>& found);
bool isRemovable(engine::Node* node);
void log(const std::string& line);
[[noreturn]] void brokenInvariant(const char* file, int line, const char* expression);
// A single post: {"notificationId"} to every observer.
void postSingle(const std::string& name);

} // namespace rubbingtool

namespace Moplin {

// Turns finger positions (points) into strokes: the first contact with a
// node, then each change of direction on either axis after a movement of at
// least 3 % of the window. Kept across drags.
class RubbingHelper {
public:
    virtual ~RubbingHelper() = default;
    virtual bool isRubbingTarget(engine::Point point, engine::Node* node, bool touching);

private:
    int m_lastDirectionX = 1;
    int m_lastDirectionY = 1;
    engine::Point m_lastPoint;
    engine::Object::Id m_lastNode = 0;
};

template <class T>
class NQRubbingToolNodeT : public NQGenericToolNodeT<T>,
                           public DoctorGame::RubbingControllInterface,
                           public RubbingHelper {
    using Generic = NQGenericToolNodeT<T>;

public:
    NQRubbingToolNodeT() : m_machine(*this) {}

    // ---- Controller of the machine ---------------------------------------------------------
    void notifyStateChange(DoctorGame::DirectRubbingState::Enum state) override {
        switch (state) {
        case DoctorGame::DirectRubbingState::DirectOintmentIdle:
            this->unlock();
            rubbingtool::log("RubbingDirect: Ointment idle");
            m_currentTarget = 0;
            m_lastEnteredTarget = 0;
            break;
        case DoctorGame::DirectRubbingState::DirectHoldingTool:
            rubbingtool::log("RubbingDirect: tool moving");
            break;
        default:
            rubbingtool::brokenInvariant(__FILE__, __LINE__, "RubbingDirect: Unhandled state");
        }
    }
    bool isTouchingTarget() override {
        for (engine::Object::Id id : m_targets) {
            engine::Node* target = basictool::nodeById(id);
            if (target == nullptr || m_life.count(id) == 0) continue; // gone, or no life to rub
            const engine::Rect its = NQDragTargets::getCollisionRect(target);
            const bool on = its.size.width != 0 && its.size.height != 0 &&
                            NQDragTargets::getCollisionRect(this).intersectsRect(its);
            if (isRubbingTarget(m_touchPoint, target, on)) {
                m_currentTarget = id;
                m_touching = true;
                return true;
            }
        }
        if (m_touching && !isOnAnyTarget()) {
            this->postNotifications("exit", basictool::nodeById(m_currentTarget), nullptr);
            m_touching = false;
            m_currentTarget = 0;
            m_lastEnteredTarget = 0;
        }
        return false;
    }
    int getTargetRemainingLife() override {
        const auto life = m_life.find(m_currentTarget);
        return life != m_life.end() ? static_cast<int>(life->second) : 0;
    }
    void handleTargetRub(int remaining) override {
        engine::Node* target = basictool::nodeById(m_currentTarget);
        if (target == nullptr) rubbingtool::brokenInvariant(__FILE__, __LINE__, "m_lastVisitedTarget");
        const std::string targetId = this->getTargetId(target);
        if (m_currentTarget != m_lastEnteredTarget) {
            m_lastEnteredTarget = m_currentTarget;
            this->setTargetPosition(this, target);
            this->postNotifications("enter", target, nullptr);
            rubbingtool::postSingle(this->getToolId() + "." + targetId + ".enter");
        }
        this->postNotifications("cure", target, nullptr);
        m_life[m_currentTarget] = static_cast<float>(remaining);
        const int sensitivity = sensitivityOf(target);
        GameCharacterInterface* model = this->getGameCharacter();
        if (remaining > 0) {
            if (sensitivity == 0 || remaining % sensitivity != 0) return;
            const std::string stage = "cure" + std::to_string(remaining / sensitivity);
            this->postNotifications(stage, target, nullptr);
            rubbingtool::log("RubbingDirect: target stage " + stage);
            decreaseLevel(targetId);
            return;
        }
        if (model != nullptr && model->spotExists(targetId) && model->isSpotActive(targetId)) {
            this->postNotifications("visit", target, nullptr);
        }
        decreaseLevel(targetId);
        if (rubbingtool::isRemovable(target)) {
            const engine::Object::Id id = m_currentTarget;
            m_targets.erase(std::remove(m_targets.begin(), m_targets.end(), id), m_targets.end());
        }
        this->postNotifications("cure0", target, nullptr);
        rubbingtool::postSingle(targetId + ".cure0");
        rubbingtool::log("RubbingDirect: target stage cure0");
        if (!m_allVisited && liveCount() == 0) {
            m_allVisited = true;
            this->postNotifications("allvisited", nullptr, nullptr);
            consume();
        }
    }

    // ---- Life -------------------------------------------------------------------------------
    void start() override {
        Generic::start();
        m_machine.start();
        m_touchEnabled = true;
    }

    // ---- Touches ----------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        if (!m_touchEnabled || touch == nullptr) return false;
        m_touchPoint = touch->getLocation();
        // The group is asked first: a refused tool takes no other lock and
        // announces no pick-up.
        const std::string& group = this->getGroupMoveLockName();
        if (!group.empty() && NQS::CVarsContainer::instance()->getFloatVar(group) == 1.0f) return false;
        if (!Generic::touchBegan(touch, event)) return false;
        this->lockGroupMoveLock(true);
        searchForTargets();
        this->postNotifications("toolpickedup", nullptr, nullptr);
        for (engine::Object::Id id : m_targets) {
            if (engine::Node* target = basictool::nodeById(id)) {
                this->postSpecificNotification("toolpickedup", target, nullptr);
            }
        }
        m_initialLiveTargets = liveCount();
        m_allVisited = false;
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override {
        if (!m_touchEnabled || touch == nullptr) return;
        m_touchPoint = touch->getLocation();
        Generic::touchMoved(touch, event);
        m_machine.toolMoved();
    }
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override {
        Generic::touchEnded(touch, event);
        this->postNotifications("tooldropped", nullptr, nullptr);
        m_machine.toolReleased();
        if (!m_allVisited) consume();
        this->lockGroupMoveLock(false);
    }
    void touchCancelled(engine::Touch* touch, engine::TouchEvent* event) override {
        m_touchEnabled = false;
        touchEnded(touch, event);
    }
    void untouch() override { m_touchEnabled = false; }

    bool isToolTouchEnabled() const { return m_touchEnabled; }

private:
    void searchForTargets() {
        m_targets.clear();
        m_life.clear();
        if (!this->hasProperty("toolTargetIds")) {
            basictool::alertMissingTargets(this->getToolId());
            return;
        }
        NQViewController* controller = this->getViewController();
        engine::Node* root = controller != nullptr ? controller->getView() : nullptr;
        std::vector<engine::Node*> found;
        for (const std::string& id : basictool::splitTargetIds(this->getPropertyWithoutAlert("toolTargetIds"))) {
            rubbingtool::collectTargets(root, id, found);
        }
        for (engine::Node* target : found) {
            m_targets.push_back(target->objectId());
            const int level = levelOf(target);
            if (level > 0 && isAlive(target))
                m_life[target->objectId()] = static_cast<float>(level * sensitivityOf(target));
        }
    }
    int levelOf(engine::Node* target) {
        GameCharacterInterface* model = this->getGameCharacter();
        const std::string id = this->getTargetId(target);
        if (model != nullptr && model->spotExists(id)) return model->getSpotLevel(id);
        return rubbingtool::isSeen(target) ? 1 : 0;
    }
    // An inactive spot is not there to rub, whatever its level says.
    bool isAlive(engine::Node* target) {
        GameCharacterInterface* model = this->getGameCharacter();
        const std::string id = this->getTargetId(target);
        return model == nullptr || !model->spotExists(id) || model->isSpotActive(id);
    }
    int sensitivityOf(engine::Node* target) {
        GameCharacterInterface* model = this->getGameCharacter();
        const std::string id = this->getTargetId(target);
        if (model != nullptr && model->spotExists(id)) return model->getSpotSensitivity(id);
        return rubbingtool::isSeen(target) ? 5 : 0;
    }
    void decreaseLevel(const std::string& targetId) {
        GameCharacterInterface* model = this->getGameCharacter();
        if (model != nullptr && model->spotExists(targetId)) model->decreaseSpotLevel(targetId);
    }
    int liveCount() const {
        return static_cast<int>(
            std::count_if(m_life.begin(), m_life.end(), [](const auto& entry) { return entry.second > 0; }));
    }
    bool isOnAnyTarget() {
        const engine::Rect mine = NQDragTargets::getCollisionRect(this);
        for (engine::Object::Id id : m_targets) {
            engine::Node* target = basictool::nodeById(id);
            if (target == nullptr) continue;
            const engine::Rect its = NQDragTargets::getCollisionRect(target);
            if (its.size.width != 0 && its.size.height != 0 && mine.intersectsRect(its)) return true;
        }
        return false;
    }
    void consume() {
        if (m_initialLiveTargets <= 0) return;
        const int cured = m_initialLiveTargets - liveCount();
        if (cured > 0) Generic::consumeTool(cured, nullptr);
        this->lockGroupMoveLock(false);
    }

    engine::Object::Id m_currentTarget = 0;
    engine::Object::Id m_lastEnteredTarget = 0;
    engine::Point m_touchPoint; // points
    int m_initialLiveTargets = 0;
    bool m_allVisited = false;
    bool m_touching = false;
    bool m_touchEnabled = false;
    std::vector<engine::Object::Id> m_targets; // discovery order
    std::map<engine::Object::Id, float> m_life;
    DoctorGame::DirectRubbingStateMachine m_machine;
};

class NQRubbingToolNode : public NQRubbingToolNodeT<engine::Node>,
                          public CcbNode<NQRubbingToolNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQRubbingToolNode* create();
};

class NQRubbingToolSprite : public NQRubbingToolNodeT<engine::Sprite>,
                            public CcbNode<NQRubbingToolSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>> {
public:
    static NQRubbingToolSprite* create();
};

// "NQRubbingToolNode" and "NQRubbingToolSprite". A null library ends the
// program ("library").
void registerRubbingToolNodeLoaders(engine::NodeLoaderLibrary* library);

} // namespace Moplin
