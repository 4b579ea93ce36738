// The kitchen's sliding row of food: P placeholders (positions 1 and P are
// off-screen buffers, 2 to P - 1 show), arrow buttons that rotate the row, a
// tool that runs out of stock collapsing its place while the row closes the
// gap, and tools a new level unlocks joining the row. The node owns the
// order of the tools (kept in user data) and which tool sits in which
// placeholder; the layout draws the motion: each placeholder hears a
// notification such as "MoveRight3", its timeline moves it and posts
// "PlaceHolderMoveEnded", and the node goes on when every move has ended.
//
// Layout: "toolId" and "location" (required), "BlockByMoveLock" (a run-time
// variable, 1 while a tool of the group is dragged); children named
// "SliderLeftButton" and "SliderRightButton" with a "toolId"; a child whose
// "toolId" is "PlaceHolders" holding at least three placeholders, each with a
// "toolId" and a child named "Attacher"; a child whose "toolId" is "Tools",
// the store of every tool node. Faults are reported through qv_assert.
//
// Stored order: "ToolSliderOrder" for the kitchen's "kitchenToolSlider",
// "ToolSliderOrder." + "toolId" for any other slider, so two sliders keep two
// orders. The text is the row as the player sees it, first the leftmost
// visible tool; ids the store does not hold (or repeated, or empty) are
// dropped on loading. A use-up or a level-up arriving during a movement is
// handled when the movement ends. GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/view/NQObserverNode.h"
#include "nqs/notification/NotificationCenter.h"

#include <engine/Node.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NodeLoader.h>
#include <engine/layout/NodeLoaderLibrary.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

class GameCharacterInterface;

namespace Moplin {

class NQToolSliderNode : public NQObserverNodeT<engine::Node>,
                         public CcbNode<NQToolSliderNode, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                         public engine::CCBDynamicProperties {
public:
    enum SliderNoificationType {
        SetLocation,
        MoveRight,
        MoveLeft,
        CollapsePlaceHolder,
        UnCollapsePlaceHolder,
        EnableSlider,
        DisableSlider,
        EnterPlaceHolder,
        EmptyPlaceHolderPressed,
    };
    enum Movement { kIdle = 0, kSlidingLeft = 1, kSlidingRight = 2, kCollapsing = 3, kClosingGap = 4 };
    static constexpr const char* kOrderKey = "ToolSliderOrder";
    static constexpr const char* kKitchenSlider = "kitchenToolSlider";

    static NQToolSliderNode* create();
    ~NQToolSliderNode() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- Reactions (the observers call these) ---------------------------------------------------
    void onSlideLeft();
    void onSliderRight();
    void onToolConsumed(const std::string& toolId);
    void onPlaceHolderMoveEnded();
    void onPlaceHolderPressed(const std::string& placeHolderId);
    void onLevelUp();

    // ---- What the tests and the fuzz target read --------------------------------------------------
    // The tool id in each placeholder, left to right ("" for an empty one).
    std::vector<std::string> getPositions() const;
    const std::vector<std::string>& getOrder() const { return m_order; }
    bool isEnabled() const { return m_enabled; }
    int getMovement() const { return m_movement; }
    int getPendingMoves() const { return m_pendingMoves; }
    // The user-data key of this slider's order.
    std::string orderKey() const;
    static const char* notificationName(SliderNoificationType type);

private:
    void readLayout();
    void observe();
    void syncOrderToPlaces();
    // The order's tools put where the order says, without motion.
    void relayout();
    void loadTools();
    void save(bool rotated);
    void swapNodeParent(engine::Node* tool, engine::Node* from, engine::Node* to);
    void notifyHasTools();
    void send(SliderNoificationType type, engine::Node* node, int position = 0);
    void setArrows(bool enabled);
    void endMovement();
    void runDeferred();
    void startConsume(const std::string& toolId);
    void continueSlideRight();
    void continueSlideLeft();
    void continueCollapse();
    void continueCloseGap();
    bool isLocked() const;
    engine::Node* attacher(engine::Node* placeHolder) const;
    engine::Node* toolIn(engine::Node* placeHolder) const;
    engine::Node* tool(const std::string& id) const;
    int placeHolderIndexOf(const std::string& toolId) const;
    int count() const { return static_cast<int>(m_order.size()); }

    GameCharacterInterface* m_character = nullptr;
    engine::Node* m_store = nullptr;
    std::vector<engine::Node*> m_placeHolders;
    std::vector<std::string> m_order;
    std::map<std::string, engine::Node*> m_toolNodes;
    engine::Node* m_leftButton = nullptr;
    engine::Node* m_rightButton = nullptr;
    bool m_tutorial = false;
    int m_p = 0;
    int m_v = 0;
    std::string m_savedOrder;
    std::string m_sliderId;
    std::string m_location;
    std::string m_leftPress;
    std::string m_rightPress;
    std::string m_lockVariable;
    bool m_enabled = false;
    int m_movement = kIdle;
    int m_pendingMoves = 0;
    engine::Node* m_consumedPlaceHolder = nullptr;
    engine::Node* m_leftWrap = nullptr;
    engine::Node* m_rightWrap = nullptr;
    std::string m_consumedTool;
    bool m_loaded = false;
    // What came during a movement: tool ids used up ("" for a level-up).
    std::deque<std::string> m_deferred;
    std::vector<NQS::NotificationRegistration> m_observers;
};

void registerToolSliderNodeLoaders(engine::NodeLoaderLibrary* library);

} // namespace Moplin
