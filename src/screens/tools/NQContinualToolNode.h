// A tool used while it is dragged (a brush, a watering can): each time it
// moves onto a target it posts "visit" and one unit is consumed at once; it
// may leave ("exit") and reach targets again in the same drag. A release
// consumes nothing. No layout of the screens names these classes: their
// registration is separate and no screen calls it. Targets are kept by
// engine object id. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQGenericToolNode.h"
#include "screens/tools/ContinualToolStateMachine.h"
#include "screens/tools/NQBasicToolNode.h"
#include "screens/tools/NQDragTargets.h"

#include <engine/Node.h>
#include <engine/Sprite.h>
#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <string>

namespace Moplin {

template <class T>
class NQContinualToolNodeT : public NQGenericToolNodeT<T>, public DoctorGame::ContinualToolControllInterface {
    using Generic = NQGenericToolNodeT<T>;

public:
    NQContinualToolNodeT() : m_machine(*this) {}

    // ---- Controller of the machine ---------------------------------------------------------
    void notifyStateChange(DoctorGame::ContinualToolState::Enum state) override {
        switch (state) {
        case DoctorGame::ContinualToolState::ContinualToolIdle:
            this->unlock();
            this->postNotifications("idle", nullptr, nullptr);
            m_currentTarget = 0;
            break;
        case DoctorGame::ContinualToolState::ContinualToolNotOverTarget:
            this->postNotifications("toolpickedup", nullptr, nullptr);
            break;
        case DoctorGame::ContinualToolState::ContinualToolOverTarget:
            this->postNotifications("visit", basictool::nodeById(m_currentTarget), nullptr);
            Generic::consumeTool(1, nullptr);
            break;
        }
    }
    bool isToolOverTarget() override {
        engine::Node* target = m_dragTargets.getTargetUnderTool(this);
        m_currentTarget = target != nullptr ? target->objectId() : 0;
        return target != nullptr;
    }
    void enteringTarget() override {
        this->lock();
        engine::Node* target = basictool::nodeById(m_currentTarget);
        if (target != nullptr) this->setTargetPosition(this, target);
        this->postNotifications("enter", target, nullptr);
        basictool::animateProgressBar(this);
    }
    void exitingTarget() override {
        this->postNotifications("exit", basictool::nodeById(m_currentTarget), nullptr);
        m_currentTarget = 0;
    }
    void droppingTool() override {
        this->postNotifications("tooldropped", nullptr, nullptr);
        m_currentTarget = 0;
    }

    // ---- Life -------------------------------------------------------------------------------
    void start() override {
        Generic::start();
        m_machine.start();
    }

    // ---- Touches ----------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        if (!Generic::touchBegan(touch, event)) return false;
        m_dragTargets.clear();
        if (!this->hasProperty("toolTargetIds")) {
            basictool::alertMissingTargets(this->getToolId());
        } else {
            NQViewController* controller = this->getViewController();
            engine::Node* root = controller != nullptr ? controller->getView() : nullptr;
            for (const std::string& id : basictool::splitTargetIds(this->getPropertyWithoutAlert("toolTargetIds"))) {
                m_dragTargets.searchForDragTargets(root, id, this->getGameCharacter());
            }
        }
        m_currentTarget = 0;
        m_machine.toolMoved();
        return true;
    }
    void touchMoved(engine::Touch* touch, engine::TouchEvent* event) override {
        Generic::touchMoved(touch, event);
        m_machine.toolMoved();
    }
    void touchEnded(engine::Touch* touch, engine::TouchEvent* event) override {
        Generic::touchEnded(touch, event);
        m_machine.toolReleased();
    }
    void touchCancelled(engine::Touch*, engine::TouchEvent*) override {}

private:
    DoctorGame::ContinualToolStateMachine m_machine;
    NQDragTargets m_dragTargets;
    engine::Object::Id m_currentTarget = 0; // 0: none
};

class NQContinualToolNode : public NQContinualToolNodeT<engine::Node>,
                            public CcbNode<NQContinualToolNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQContinualToolNode* create();
};

class NQContinualToolSprite : public NQContinualToolNodeT<engine::Sprite>,
                              public CcbNode<NQContinualToolSprite, CCBDynamicPropertiesLoader<engine::SpriteLoader>> {
public:
    static NQContinualToolSprite* create();
};

// "NQContinualToolNode", "NQContinualToolSprite" and "NQProgressBar". A null
// library ends the program ("library").
void registerContinualToolNodeLoaders(engine::NodeLoaderLibrary* library);

} // namespace Moplin
