// Wearable items of the pet: clothes and accessories placed by a layout
// file, each a pressable node that is worn (visible) or not (hidden). An item
// changes when the matching tool enters its target on the pet (T.enter),
// when any item of its category is put in place (C + "Notification"), when
// the matching tool is dropped back where it was picked up (T.tooldropped),
// and when the screen undresses and dresses the pet as a whole. Each change
// is announced ("becomeVisible" / "becomeNotVisible", then C.becomeVisible /
// C.becomeNotVisible) and remembered under the tool identifier, a dot and
// the item's "index" ("visible" / "not visible"), so the pet is dressed the
// same way the next time the screen is built. While the named variable
// "tutorialModeTovik" is 1.0 the state lives in the named variables
// ("tutorial." + key) instead, leaving the user's data alone.
//
// Stored values are written only when they change (no repeated put or
// save). An undress hides the item without touching what is remembered, so
// the next dress puts back exactly what was worn. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/dressup/NQDressUpDropTool.h"
#include "framework/nodes/NQPressableNode.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/Node.h>
#include <engine/layout/NodeLoader.h>

#include <string>

namespace dressup {

// Whether "tutorialModeTovik" is exactly 1.0.
bool isTutorialMode();
// The stored value of key: in tutorial mode the named variable "tutorial." +
// key, else the user data's value; empty when unset.
std::string readState(const std::string& key);
// Stores value under key (same places as readState) when it differs from
// what is stored; the user data is put and saved, the variable set without a
// log line. Nothing happens when the value is already there.
void writeState(const std::string& key, const std::string& value);
// toolId + ".enter"; empty for an empty identifier.
std::string itemInPlaceNotification(const std::string& toolId);
// category + "Notification"; empty for an empty category.
std::string categoryInPlaceNotification(const std::string& category);
// Every direct child that is a particle system: shown and restarted (show),
// or hidden and stopped.
void showParticles(engine::Node* node, bool show);
// category + "." + event to all with {"notificationId"}; nothing for an
// empty category.
void postCategoryEvent(const std::string& category, const std::string& event);
// "dressupInit" to all with {"notificationId", "toolId", "index"}.
void postDressupInit(const std::string& toolId, int index);
// The payload's "index" as an integer (text or boxed integer); 0 when absent.
int payloadIndex(engine::Dictionary* payload);
// The payload's "undressOnClick": set is false when the entry is absent or
// not a boolean.
bool payloadUndressOnClick(engine::Dictionary* payload, bool& set);
// The tool that the payload's "toolObj" names, when it can be dropped on a
// dress-up item; null otherwise.
NQDressUpDropToolInterface* droppedTool(engine::Dictionary* payload);

} // namespace dressup

template <class T> class NQDressUpNodeT : public NQPressableNodeT<T> {
    using Base = NQPressableNodeT<T>;

public:
    enum EnShowParticle { showParticle = 0, hideParticle = 1 };

    // ---- Stage ------------------------------------------------------------------------
    void onEnter() override {
        Base::onEnter();
        // Hidden until the entry transition settles the stored state, so an
        // item taken off does not flash for a frame.
        if (this->isVisible() && !dressup::readState(getUserDataId()).empty()) this->setVisible(false);
        m_undressOnClick = false;
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        registerObservers();
        settleStoredState();
    }

    // ---- Names --------------------------------------------------------------------------
    static std::string getItemInPlaceNotification(const std::string& toolId) {
        return dressup::itemInPlaceNotification(toolId);
    }
    static std::string getDressUpCategoryInPlaceNotification(const std::string& category) {
        return dressup::categoryInPlaceNotification(category);
    }
    // Tool identifier, "." and getIndex().
    std::string getUserDataId() { return this->getToolId() + "." + std::to_string(getIndex()); }
    std::string getCategory() { return this->getPropertyWithoutAlert("dressupCategory"); }

    // ---- Reactions --------------------------------------------------------------------
    // The matching tool entered its target: the item's category hears that
    // this index was put in place.
    virtual void handleItemInPlace(const NQS::NotificationData&) {
        const std::string name = getDressUpCategoryInPlaceNotification(getCategory());
        if (name.empty()) return;
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(std::to_string(this->getIntProperty("index"))), "index");
        this->postNotification(name, nullptr, payload);
    }
    // Every item of the category hears it, the sender included.
    virtual void handleCategoryInPlaceNotification(const NQS::NotificationData& data) {
        bool set = false;
        const bool undressOnClick = dressup::payloadUndressOnClick(data.dictionary, set);
        if (set) m_undressOnClick = this->isVisible() && undressOnClick;
        m_selectedIndex = dressup::payloadIndex(data.dictionary);
        if (this->isVisible() && m_selectedIndex == getIndex() && !m_undressOnClick) {
            this->postNotification("becomeVisible", nullptr, nullptr);
            return;
        }
        updateView(m_selectedIndex);
    }
    // The tool was let go: only a release where it was picked up counts.
    virtual void handleItemDropped(const NQS::NotificationData& data) {
        NQDressUpDropToolInterface* tool = dressup::droppedTool(data.dictionary);
        if (tool == nullptr) return;
        if (!(tool->getDropHomePoint() == tool->getDropPosition())) return;
        if (this->hasProperty("onClickDressUp") && this->getBoolProperty("onClickDressUp")) {
            NQViewController* controller = this->getViewController();
            auto* toolNode = dynamic_cast<engine::Node*>(tool);
            if (controller != nullptr && controller->isToolLocked(toolNode)) return;
            handleItemInPlace(NQS::NotificationData());
            return;
        }
        int index = 0;
        if (this->isVisible() && tool->getDropIndex(index) && index == getIndex()) updateView(index);
    }
    virtual void dressNotification(const NQS::NotificationData&) { changeVisible(m_rememberedVisible); }
    virtual void undressNotification(const NQS::NotificationData&) {
        if (!this->hasProperty("ignoreUndress")) this->setVisible(false);
    }

    // ---- State ----------------------------------------------------------------------------
    virtual void saveToUserData() {
        dressup::writeState(getUserDataId(), this->isVisible() ? "visible" : "not visible");
    }
    virtual void changeVisible(bool visible) {
        this->setVisible(visible);
        m_rememberedVisible = visible;
    }
    // The matching item toggles on; every other item of the category comes
    // off.
    virtual bool getNextVisibleState(int index) { return index == getIndex() && !this->isVisible(); }
    virtual void updateView(int index) {
        // Observers of the posts below may take the item off the stage.
        this->retain();
        const bool on = getNextVisibleState(index);
        changeVisible(on);
        if (on) {
            this->postNotification("becomeVisible", nullptr, nullptr);
            sendCategoryNotification("becomeVisible");
            handleParticle(showParticle);
        } else {
            this->postNotification("becomeNotVisible", nullptr, nullptr);
            sendCategoryNotification("becomeNotVisible");
        }
        saveToUserData();
        this->release();
    }
    // The item's "index" (0 when absent).
    virtual int getIndex() { return this->getIntProperty("index"); }

    void handleParticle(EnShowParticle e) { dressup::showParticles(this, e == showParticle); }
    void sendCategoryNotification(const std::string& event) {
        if (this->hasProperty("dressupCategory")) dressup::postCategoryEvent(getCategory(), event);
    }

    int getSelectedIndex() const { return m_selectedIndex; }
    bool getRememberedVisible() const { return m_rememberedVisible; }
    bool getUndressOnClick() const { return m_undressOnClick; }

protected:
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    void clearUndressOnClick() { m_undressOnClick = false; }

    // Steps 3 and 4 of the finished entry: the stored state wins over the
    // layout's visibility; an item found worn posts "dressupInit".
    void settleStoredState() {
        const std::string state = dressup::readState(getUserDataId());
        if (state != "visible" && !this->isVisible()) {
            changeVisible(false);
            return;
        }
        this->retain();
        changeVisible(true);
        handleParticle(hideParticle);
        sendCategoryNotification("becomeVisible");
        dressup::postDressupInit(this->getToolId(), getIndex());
        this->release();
    }

private:
    // Owned by the node, so the exit step of the observer node drops them.
    void registerObservers() {
        NQS::NotificationCenter& centre = NQS::NotificationCenter::m_sharedInstance;
        engine::Node* owner = this;
        const std::string toolId = this->getToolId();
        auto add = [&](const std::string& name, void (NQDressUpNodeT::*handler)(const NQS::NotificationData&)) {
            if (name.empty()) return;
            centre.addObserver(name, owner, [this, handler](const std::string&, const NQS::NotificationData& data) {
                this->retain();
                (this->*handler)(data);
                this->release();
            });
        };
        add(getItemInPlaceNotification(toolId), &NQDressUpNodeT::handleItemInPlace);
        add(getDressUpCategoryInPlaceNotification(getCategory()), &NQDressUpNodeT::handleCategoryInPlaceNotification);
        add(toolId + ".tooldropped", &NQDressUpNodeT::handleItemDropped);
        add(notificationName("dressNotification", "dressCharacter"), &NQDressUpNodeT::dressNotification);
        add(notificationName("undressNotification", "undressCharacter"), &NQDressUpNodeT::undressNotification);
    }
    std::string notificationName(const std::string& property, const std::string& fallback) {
        return this->hasProperty(property) ? this->getPropertyWithoutAlert(property) : fallback;
    }

    int m_selectedIndex = 0;
    bool m_rememberedVisible = false;
    bool m_undressOnClick = false;
};

// ---- Layout class ---------------------------------------------------------------------------

class NQDressUpNode : public NQDressUpNodeT<engine::Node>,
                      public CcbNode<NQDressUpNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static NQDressUpNode* create();
    ~NQDressUpNode() override;
};
