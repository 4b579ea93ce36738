// The tools that take something away from the pet (a splinter, a tick): the
// tool picks up the first active spot target it passes over, the tray is
// asked in, and the target carried onto the shown tray is cured ("cured",
// the spot lowered) as the tray leaves with it. When every target of the
// drag is cured the tool is consumed for all of them and posts
// "allvisited"; lifting the finger earlier consumes the ones cured so far.
// A target carried and released off the tray is dropped ("targetdropped")
// and stays a target. The layout must hold a node whose "targetId" is
// "tray".
//
// The tray, the carried target and the targets are held by engine object id.
// Leaving the stage drops a carried target, stops observing the tray and
// hides the tray without an alert (no animation of the screen that left
// will report its end). GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQGenericToolNode.h"
#include "model/GameCharacterInterface.h"
#include "screens/tools/ExtractionStateMachine.h"
#include "screens/tools/NQBasicToolNode.h"
#include "screens/tools/NQDragTargets.h"
#include "screens/tools/TrayController.h"

#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <string>

namespace extractiontool {

// The last node of root's subtree (node before children, a tray's own
// children skipped) whose "targetId" is "tray"; null when none.
engine::Node* findTray(engine::Node* root);
void log(const char* line);
[[noreturn]] void brokenInvariant(const char* file, int line, const char* expression);

} // namespace extractiontool

namespace Moplin {

template <class T>
class NQExtractionToolNodeT : public NQGenericToolNodeT<T>,
                              public DoctorGame::ExtractionControllInterface,
                              public ITrayControllerObserver {
    using Generic = NQGenericToolNodeT<T>;
    using State = DoctorGame::ExtractionState;

public:
    NQExtractionToolNodeT() : m_machine(*this) {}
    ~NQExtractionToolNodeT() override {
        if (m_trayController != nullptr && m_trayController->getObserver() == this) {
            m_trayController->setObserver(nullptr);
        }
    }

    // ---- Controller of the machine ---------------------------------------------------------
    void notifyStateChange(State::Enum state) override {
        switch (state) {
        case State::ExtractionToolIdle:
            this->unlock();
            extractiontool::log("Extraction tool idle");
            if (m_targetInTool != 0) extractiontool::brokenInvariant(__FILE__, __LINE__, "m_targetInTool == NULL");
            observeTray(false);
            if (m_dragged && m_releasing) {
                this->postNotifications("tooldropped", nullptr, nullptr);
                const int left = static_cast<int>(m_targets.liveTargets().size());
                if (left > 0 && left < m_initialTargetCount) Generic::consumeTool(m_initialTargetCount - left, nullptr);
            }
            break;
        case State::ToolEmpty:
            extractiontool::log("Extraction tool moving");
            if (m_firstMove) {
                m_firstMove = false;
                this->postNotifications("toolpickedup", nullptr, nullptr);
                for (engine::Node* target : m_targets.liveTargets()) {
                    this->postSpecificNotification("toolpickedup", target, nullptr);
                }
            }
            break;
        case State::ToolWithTarget: {
            extractiontool::log("Extraction tool picked up a target");
            observeTray(true);
            m_trayController->enter();
            engine::Node* carried = basictool::nodeById(m_targetInTool);
            if (carried != nullptr) this->setTargetPosition(this, carried);
            this->postNotifications("targetpickedup", carried, nullptr);
            break;
        }
        case State::TargetDropped:
            extractiontool::log("The target was dropped by Extraction tool");
            observeTray(false);
            m_trayController->exit();
            this->postNotifications("targetdropped", basictool::nodeById(m_targetInTool), nullptr);
            m_targetInTool = 0;
            break;
        case State::TargetOnTray:
            m_targetOnTray = m_targetInTool;
            m_targetInTool = 0;
            extractiontool::log("Extraction tool: The target is on the tray");
            m_trayController->exit();
            break;
        default:
            extractiontool::brokenInvariant(__FILE__, __LINE__, "Extraction tool: Unhandled state");
        }
    }
    bool isToolOnTarget() override {
        engine::Node* target = m_targets.getTargetUnderTool(this);
        if (target == nullptr) return false;
        m_targetInTool = target->objectId();
        return true;
    }
    bool isToolOnTray() override {
        engine::Node* tray = basictool::nodeById(m_tray);
        if (m_trayController == nullptr || !m_trayController->isShown() || tray == nullptr) return false;
        const engine::Rect mine = NQDragTargets::getCollisionRect(this);
        const engine::Rect its = NQDragTargets::getCollisionRect(tray);
        return mine.size.width > 0 && mine.size.height > 0 && its.size.width > 0 && its.size.height > 0 &&
               mine.intersectsRect(its);
    }
    // The tray leaves with the delivered target: it is cured.
    void onTrayExiting() override {
        engine::Node* target = basictool::nodeById(m_targetOnTray);
        this->postNotifications("cured", target, nullptr);
        GameCharacterInterface* model = this->getGameCharacter();
        if (target != nullptr) {
            const std::string id = this->getTargetId(target);
            if (model != nullptr && model->spotExists(id)) model->decreaseSpotLevel(id);
            m_targets.removeTarget(target);
        }
        m_targetOnTray = 0;
        if (m_targets.empty()) {
            if (m_initialTargetCount > 0) Generic::consumeTool(m_initialTargetCount, nullptr);
            // Everything is consumed: the release has nothing left to count.
            m_initialTargetCount = 0;
            this->postNotifications("allvisited", nullptr, nullptr);
        }
        observeTray(false);
    }

    // ---- Life -------------------------------------------------------------------------------
    void start() override {
        m_trayController = TrayController::instance();
        NQViewController* controller = this->getViewController();
        m_tray = 0;
        if (engine::Node* tray = extractiontool::findTray(controller != nullptr ? controller->getView() : nullptr)) {
            m_tray = tray->objectId();
        }
        if (m_tray == 0) extractiontool::brokenInvariant(__FILE__, __LINE__, "m_tray");
        Generic::start();
        m_releasing = false;
        m_machine.start();
    }
    void onExit() override {
        if (m_targetInTool != 0) {
            this->postNotifications("targetdropped", basictool::nodeById(m_targetInTool), nullptr);
            m_targetInTool = 0;
        }
        observeTray(false);
        if (m_trayController != nullptr) m_trayController->hide();
        Generic::onExit();
    }

    // ---- Touches ----------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        if (!Generic::touchBegan(touch, event)) return false;
        m_dragged = true;
        m_firstMove = true;
        searchForTargets();
        m_machine.toolMoved();
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override {
        Generic::touchMoved(touch, event);
        m_machine.toolMoved();
    }
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override {
        Generic::touchEnded(touch, event);
        m_releasing = true;
        m_machine.toolReleased();
        m_releasing = false;
    }
    void touchCancelled(engine::Touch*, engine::TouchEvent*) override {}

private:
    void searchForTargets() {
        m_targets.clear();
        m_initialTargetCount = 0;
        if (!this->hasProperty("toolTargetIds")) {
            basictool::alertMissingTargets(this->getToolId());
            return;
        }
        NQViewController* controller = this->getViewController();
        engine::Node* root = controller != nullptr ? controller->getView() : nullptr;
        for (const std::string& id : basictool::splitTargetIds(this->getPropertyWithoutAlert("toolTargetIds"))) {
            m_targets.searchForDragTargets(root, id, this->getGameCharacter());
        }
        m_initialTargetCount = static_cast<int>(m_targets.liveTargets().size());
    }
    void observeTray(bool on) {
        if (m_trayController == nullptr) return;
        if (on) {
            m_trayController->setObserver(this);
        } else if (m_trayController->getObserver() == this) {
            m_trayController->setObserver(nullptr);
        }
    }

    engine::Object::Id m_tray = 0;
    engine::Object::Id m_targetOnTray = 0;
    engine::Object::Id m_targetInTool = 0;
    TrayController* m_trayController = nullptr; // process-wide; set on stage
    NQDragTargets m_targets;
    DoctorGame::ExtractionStateMachine m_machine;
    bool m_dragged = false;
    bool m_firstMove = false;
    bool m_releasing = false; // inside touchEnded: only a release counts the partial consumption
    int m_initialTargetCount = 0;
};

class NQExtractionToolNode : public NQExtractionToolNodeT<engine::Node>,
                             public CcbNode<NQExtractionToolNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQExtractionToolNode* create();
};

class NQExtractionToolSprite
    : public NQExtractionToolNodeT<engine::Sprite>,
      public CcbNode<NQExtractionToolSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>> {
public:
    static NQExtractionToolSprite* create();
};

// "NQExtractionToolNode" and "NQExtractionToolSprite". A null library ends
// the program ("library").
void registerExtractionToolNodeLoaders(engine::NodeLoaderLibrary* library);

} // namespace Moplin
