// The care tools the player drags from the tool bar onto the pet: food,
// drinks, sponges, toys, clothes, medicine. A basic tool follows the finger
// until it overlaps one of its targets (layout nodes whose "targetId" is among
// its "toolTargetIds", registered when the drag starts); from then on it
// stops following the finger, its drop point is the target's centre, and it
// announces "enter" (and enter0, enter1... when "toolStates" is set), then
// "visit" (or "reject" while its "needId" is above 94 percent). A release
// after a visit consumes one unit "consumeDelay" seconds later (0.5 s when
// absent); a release elsewhere posts "tooldropped". A spot target whose spot
// becomes inactive is forgotten; "allvisited" follows the last one.
//
// A lazy tool is never rejected at the visit; instead its consumption is
// skipped silently while its need ("needId", else "Love") is above 94
// percent, or when the same tool was the last one consumed in its
// "lazyGroup". A tap (the tool released at its home point) consumes it when
// one of its targets has "onClickDressUp".
//
// The group move lock ("groupMoveLock") is taken at the pick-up, before the
// screen is asked, so a tool refused for its group posts nothing and holds
// nothing; it is released at a drop, a reject, a cancel or the consumption.
// After a drag that moved it, the tool posts "backInPlace" once it stands at
// its home point again with no action running. The tool's own lock, taken
// at the target, is released once the tool is home again with nothing moving
// it, so it takes the next touch. Targets are kept by engine
// object id. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "core/log/CVarsContainer.h"
#include "framework/nodes/NQGenericToolNode.h"
#include "model/GameCharacterInterface.h"
#include "screens/tools/BasicToolStateMachine.h"
#include "screens/tools/NQDragTargets.h"

#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <map>
#include <string>
#include <vector>

namespace basictool {

constexpr int kFullNeedPercent = 94; // above it the pet does not want the tool

// The pieces of a "toolTargetIds" value split at each ",", untrimmed.
std::vector<std::string> splitTargetIds(const std::string& value);
// The first NQProgressBar of node's subtree, depth-first, node included;
// animated when found.
void animateProgressBar(engine::Node* node);
// The "Missing Property for " alert of a tool without targets.
void alertMissingTargets(const std::string& toolId);
// Whether node carries custom properties with "onClickDressUp" true.
bool isDressUpOnClick(engine::Node* node);
// Registers a group-record map with the test reset.
void registerGroupRecords(std::map<std::string, engine::Object::Id>* records);
// The node answered for id, when it is alive.
engine::Node* nodeById(engine::Object::Id id);

} // namespace basictool

namespace Moplin {

template <class T>
class NQBasicToolNodeT : public NQGenericToolNodeT<T>, public DoctorGame::BasicToolControllInterface {
    using Generic = NQGenericToolNodeT<T>;

public:
    NQBasicToolNodeT() : m_machine(*this) {}
    // The tool's own consumeTool() and visit() stand beside the generic
    // tool's consumption and the engine's drawing pass, not in their place.
    using Generic::consumeTool;
    using Generic::visit;

    // ---- Controller of the machine ---------------------------------------------------------
    void notifyStateChange(DoctorGame::BasicToolState::Enum state) override {
        switch (state) {
        case DoctorGame::BasicToolState::ToolIdle:
            this->postNotifications("idle", nullptr, nullptr);
            m_currentTarget = 0;
            break;
        case DoctorGame::BasicToolState::ToolNotOverTarget:
            this->postNotifications("toolpickedup", nullptr, nullptr);
            break;
        case DoctorGame::BasicToolState::ToolOverTarget:
            visit();
            m_currentTarget = 0;
            break;
        }
    }
    bool isToolOverTarget() override {
        engine::Node* target = m_dragTargets.getTargetUnderTool(this);
        m_currentTarget = target != nullptr ? target->objectId() : 0;
        if (target != nullptr && !this->isExclusiveDrag()) this->lock();
        return target != nullptr;
    }
    void enteringTarget() override {
        m_enteredTarget = true;
        this->lock();
        engine::Node* target = currentTarget();
        if (target == nullptr) return;
        this->setTargetPosition(this, target);
        this->postNotifications("enter", target, nullptr);
        if (m_toolStates > 0) {
            this->postNotifications("enter" + std::to_string(m_nextToolState), target, nullptr);
            m_nextToolState = (m_nextToolState + 1) % m_toolStates;
        }
    }
    void droppingTool() override {
        this->lockGroupMoveLock(false);
        this->postNotifications("tooldropped", nullptr, nullptr);
        m_currentTarget = 0;
    }

    // ---- Consumption ---------------------------------------------------------------------------
    // Consumes one unit after the consume delay.
    virtual void consumeTool() {
        this->scheduleOnce(
            kConsumeKey, [this](float) { consumeToolDelayed(); }, m_consumeDelay);
    }
    void consumeToolDelayed() {
        Generic::consumeTool(1, nullptr);
        this->lockGroupMoveLock(false);
    }
    // True (after "reject", the group lock released) when the pet's need is
    // too full for the tool.
    virtual bool rejectTool() {
        GameCharacterInterface* model = this->getGameCharacter();
        if (!this->hasProperty("needId") || model == nullptr) return false;
        if (model->getNeedValueInPercents(this->getPropertyWithoutAlert("needId")) <= basictool::kFullNeedPercent) {
            return false;
        }
        this->postNotifications("reject", currentTarget(), nullptr);
        this->lockGroupMoveLock(false);
        return true;
    }

    // ---- Life -------------------------------------------------------------------------------
    void start() override {
        if (this->hasProperty("toolStates")) m_toolStates = this->getIntProperty("toolStates");
        if (m_toolStates < 0) m_toolStates = 0;
        if (this->hasProperty("consumeDelay"))
            m_consumeDelay = static_cast<float>(this->getIntProperty("consumeDelay"));
        Generic::start();
        m_machine.start();
    }
    void onExit() override {
        this->unschedule(kBackInPlaceKey);
        Generic::onExit();
    }

    // ---- Touches ----------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        // The group is asked first: a tool refused for its group must take no
        // other lock and announce no pick-up.
        if (isGroupBusy()) return false;
        if (!Generic::touchBegan(touch, event)) return false;
        this->unschedule(kBackInPlaceKey);
        this->lockGroupMoveLock(true);
        searchForTargets();
        m_enteredTarget = false;
        m_consumePending = false;
        m_currentTarget = 0;
        m_machine.toolMoved();
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override {
        if (m_enteredTarget) return;
        Generic::touchMoved(touch, event);
        m_machine.toolMoved();
    }
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override {
        Generic::touchEnded(touch, event);
        m_machine.toolReleased();
        if (m_consumePending) consumeTool();
        watchForHome();
    }
    void touchCancelled(engine::Touch* touch, engine::TouchEvent* event) override {
        Generic::touchCancelled(touch, event);
        m_machine.toolReleased();
        // Nothing is consumed, so nothing else would free the group.
        this->lockGroupMoveLock(false);
        watchForHome();
    }

    bool hasEnteredTarget() const { return m_enteredTarget; }
    float getConsumeDelay() const { return m_consumeDelay; }

protected:
    bool isAtHome() {
        const engine::Point home = this->getDynamicPoint(0);
        const engine::Point at = this->getPosition();
        return at.x == home.x && at.y == home.y;
    }
    NQDragTargets& dragTargets() { return m_dragTargets; }
    bool isGroupBusy() {
        const std::string& group = this->getGroupMoveLockName();
        return !group.empty() && NQS::CVarsContainer::instance()->getFloatVar(group) == 1.0f;
    }
    engine::Node* currentTarget() const { return basictool::nodeById(m_currentTarget); }

private:
    static constexpr const char* kConsumeKey = "consumeToolDelayed";
    static constexpr const char* kBackInPlaceKey = "backInPlace";

    void searchForTargets() {
        m_dragTargets.clear();
        if (!this->hasProperty("toolTargetIds")) {
            m_targetIds.clear();
            basictool::alertMissingTargets(this->getToolId());
            return;
        }
        m_targetIds = basictool::splitTargetIds(this->getPropertyWithoutAlert("toolTargetIds"));
        NQViewController* controller = this->getViewController();
        engine::Node* root = controller != nullptr ? controller->getView() : nullptr;
        for (const std::string& id : m_targetIds) {
            m_dragTargets.searchForDragTargets(root, id, this->getGameCharacter());
        }
    }
    void visit() {
        if (rejectTool()) return;
        m_consumePending = true;
        engine::Node* target = currentTarget();
        this->postNotifications("visit", target, nullptr);
        GameCharacterInterface* model = this->getGameCharacter();
        if (target != nullptr && model != nullptr) {
            const std::string id = this->getTargetId(target);
            if (model->spotExists(id)) {
                model->decreaseSpotLevel(id);
                if (!model->isSpotActive(id)) {
                    m_dragTargets.removeTarget(target);
                    if (m_dragTargets.empty()) this->postNotifications("allvisited", nullptr, nullptr);
                }
            }
        }
        basictool::animateProgressBar(this);
    }
    // Once the tool stands at home again and nothing moves it, its visit is
    // over: the lock taken at the target is released (nothing else would,
    // and a locked tool refuses every later touch), and after a drag that
    // moved it "backInPlace" is posted.
    void watchForHome() {
        const bool moved = !isAtHome();
        this->schedule(kBackInPlaceKey, [this, moved](float) {
            if (!isAtHome() || this->numberOfRunningActions() != 0) return;
            this->unschedule(kBackInPlaceKey);
            this->unlock();
            if (moved) this->postNotifications("backInPlace", nullptr, nullptr);
        });
    }

    DoctorGame::BasicToolStateMachine m_machine;
    std::vector<std::string> m_targetIds;
    engine::Object::Id m_currentTarget = 0; // 0: none
    bool m_enteredTarget = false;
    bool m_consumePending = false;
    int m_toolStates = 0;
    int m_nextToolState = 0; // kept across drags
    float m_consumeDelay = 0.5f;
    NQDragTargets m_dragTargets;
};

template <class T> class NQLazyBasicToolNodeT : public NQBasicToolNodeT<T> {
    using Basic = NQBasicToolNodeT<T>;

public:
    // The tool that last passed the lazy rules in each group, by object id;
    // one map per node kind.
    static std::map<std::string, engine::Object::Id>& lastToolGroup() {
        static std::map<std::string, engine::Object::Id>* records = [] {
            auto* created = new std::map<std::string, engine::Object::Id>;
            basictool::registerGroupRecords(created);
            return created;
        }();
        return *records;
    }

    bool rejectTool() override { return false; }
    void consumeTool() override {
        if (GameCharacterInterface* model = this->getGameCharacter()) {
            const std::string need = this->hasProperty("needId") ? this->getPropertyWithoutAlert("needId") : "Love";
            if (model->getNeedValueInPercents(need) > basictool::kFullNeedPercent) {
                this->lockGroupMoveLock(false);
                return;
            }
        }
        if (this->hasProperty("lazyGroup")) {
            engine::Object::Id& last = lastToolGroup()[this->getPropertyWithoutAlert("lazyGroup")];
            if (last == this->objectId()) {
                this->lockGroupMoveLock(false);
                return;
            }
            last = this->objectId();
        }
        Basic::consumeTool();
    }
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override {
        Basic::touchEnded(touch, event);
        if (!this->isAtHome()) return;
        for (engine::Node* target : this->dragTargets().liveTargets()) {
            if (basictool::isDressUpOnClick(target)) {
                consumeTool();
                return;
            }
        }
        this->lockGroupMoveLock(false);
    }
};

// ---- Layout classes ------------------------------------------------------------------------

class NQBasicToolNode : public NQBasicToolNodeT<engine::Node>,
                        public CcbNode<NQBasicToolNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQBasicToolNode* create();
};

class NQBasicToolSprite : public NQBasicToolNodeT<engine::Sprite>,
                          public CcbNode<NQBasicToolSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>> {
public:
    static NQBasicToolSprite* create();
};

class NQLazyBasicToolNode : public NQLazyBasicToolNodeT<engine::Node>,
                            public CcbNode<NQLazyBasicToolNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQLazyBasicToolNode* create();
};

class NQLazyBasicToolSprite : public NQLazyBasicToolNodeT<engine::Sprite>,
                              public CcbNode<NQLazyBasicToolSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>> {
public:
    static NQLazyBasicToolSprite* create();
    // The tool will not be used (the market opens instead): frees the group
    // and posts "tooldropped".
    void drop();
};

// "NQBasicToolNode", "NQBasicToolSprite", "NQLazyBasicToolNode",
// "NQLazyBasicToolSprite" and "NQProgressBar", in that order. A null library
// ends the program ("library").
void registerBasicToolNodeLoaders(engine::NodeLoaderLibrary* library);

} // namespace Moplin
