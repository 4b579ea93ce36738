// A grid of item cells, layout class "NQSpriteGroup": the market shelves and
// the item pickers. The layout author draws the cells as the group's direct
// children (placeholders); the items come from an inventory layout whose
// nodes carry a "name" custom property, or, without an inventory, are image
// files shown by sprite placeholders.
//
// Filling: the notification named by "$notificationForInventory" lists the
// items ("items", each {"name", optional "index", optional "notifications"});
// an "on<N>" property whose value is a comma-separated list of item names
// fills the group when N is posted. Each item is taken out of the inventory,
// scaled to its cell, placed at the cell's anchor point with optional
// underlay (tag 1122) and overlay (tag 2211) layouts, and revealed later:
// 0.25 s after the fill, one item per 0.01 s tick, its deferred textures
// loaded as it shows. In template mode ("$useAsRowTemplate" or
// "$useAsColTemplate") the placeholders are one row (or column) copied for
// every row; row 0 is the top row (the last column is the right one).
//
// Scrolling (the group inside an engine scroll view, whose delegate it
// becomes): the content is sized to the rows, the "on<N>" values "row-up",
// "row-down", "page-up" and "page-down" scroll by a cell or a page, a frame
// after the last scroll "<name>.canScrollUp"/".cannotScrollUp" and
// "<name>.canScrollDown"/".cannotScrollDown" are posted, and a drag of more
// than a quarter cell cancels the press of every pressable under the group.
//
// Coordinates: positions in the parent's space, sizes in points, y up.
// Configuration problems are alerts (qv_alert_user). GL thread.
#pragma once

#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/touch/NQNodeInterfaces.h"
#include "framework/view/NQObserverNode.h"

#include <engine/Dictionary.h>
#include <engine/Node.h>
#include <engine/Point.h>
#include <engine/Rect.h>
#include <engine/ScrollView.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/NQCCBAnimationManager.h>
#include <engine/layout/NodeLoader.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class NQViewController;

class NQSpriteGroup : public NQObserverNodeT<engine::Node>,
                      public CcbNode<NQSpriteGroup, CCBDynamicPropertiesLoader<engine::NodeLoader>>,
                      public engine::CCBDynamicProperties,
                      public engine::ScrollViewDelegate,
                      public NQNodeTouchObserverInterface {
public:
    enum class Direction { None, Rows, Columns };

    static constexpr int kUnderlayTag = 1122;
    static constexpr int kOverlayTag = 2211;
    static constexpr float kRevealDelay = 0.25f;    // seconds from a fill to its first reveal
    static constexpr float kRevealInterval = 0.01f; // seconds between two reveals

    // Constructed, initialised and autoreleased (init always succeeds).
    static NQSpriteGroup* create();
    ~NQSpriteGroup() override;
    bool init() override;

    // ---- Stage ------------------------------------------------------------------------
    // Collects the placeholders and reads the configuration (see above).
    void onEnterTransitionDidFinish() override;
    // Drops subscriptions, copies, pending items, loaded layouts and the
    // inventory; a group that enters again starts empty.
    void onExit() override;

    // ---- Filling ----------------------------------------------------------------------
    // Every observed notification: the inventory fill, a scroll command or a
    // list of item names. One without "notificationId" is ignored.
    void onNotification(const NQS::NotificationData& data) override;
    void handleNotificationForInventory(engine::Dictionary* payload);
    // Places one item (or a filler: empty name, no payload) in placeholder
    // (null in update mode). False keeps the placeholder for the next item.
    bool addInventoryItem(engine::Node* placeholder, const std::string& name, engine::Dictionary* payload,
                          bool updateOnly);
    // Posts every entry K -> D of payload's "notifications" dictionary (D
    // with "notificationId" = K) to node and then to each of its
    // descendants.
    static void notify(engine::Dictionary* payload, engine::Node* node);

    // ---- Parts of a fill ---------------------------------------------------------------
    // Template mode: the templates in turn, endlessly (the row index grows
    // at each wrap); otherwise the next unused placeholder. Null when none.
    engine::Node* getNextNode();
    // s == 0 does nothing; "canScaleUp", "canScaleDown" and "canFit1D" decide.
    void applyScale(engine::Node* node, float scale);
    // Reads file through the screen controller and keeps its timelines'
    // manager; null without a controller.
    engine::Node* loadNode(const std::string& file, bool spriteOnDemand);
    // Collects the direct children as placeholders (hidden, emptied unless
    // "keepPlacesholdersAsIs"); the largest width and height are returned.
    void initAvailableNodes(float& maxWidth, float& maxHeight);
    void removeAllClones();
    // One reveal tick: the first pending item is shown and loaded.
    void showNextItem();
    // Shows node and loads every deferred sprite under it.
    void showAndLoadNextItem(engine::Node* node);
    // Reveals the pending items at or under node, then runs the timeline on it.
    void runItemAnimation(engine::Node* node, const std::string& timeline);
    // The union, in reference's space, of node's and its descendants'
    // bounding boxes (deferred sprites are loaded to know their size).
    static engine::Rect calcBoundingBoxByChildren(engine::Node* reference, engine::Node* node);

    // ---- Scrolling ---------------------------------------------------------------------
    // Sizes the content to the rows (the group and its ancestors below the
    // scroll view), shows the top and returns the cells that fit in the view
    // when count cells make a row (count without a scroll view).
    int updateBounds(int count);
    // Posts the two scroll-state notifications (a frame after the last scroll).
    void updateScrollButtons();
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override {}
    // The screen's touches: the scroll offset when a touch begins is the
    // reference of the press cancelling. Never takes the touch.
    bool nodeTouchBegan(engine::Node* node, engine::Touch* touch, engine::TouchEvent* event) override;
    void nodeTouchMoved(engine::Node*, engine::Touch*, engine::TouchEvent*) override {}
    void nodeTouchEnded(engine::Node*, engine::Touch*, engine::TouchEvent*) override {}
    void nodeTouchCancelled(engine::Node*, engine::Touch*, engine::TouchEvent*) override {}

    // ---- State (read-only views; transient) ---------------------------------------------
    const std::vector<engine::Node*>& getPlaceholders() const { return m_placeholders; }
    const std::vector<engine::Node*>& getTemplateCopies() const { return m_templateCopies; }
    const std::vector<engine::Node*>& getPendingItems() const { return m_pendingItems; }
    engine::Node* getInventoryNode() const { return m_inventory; }
    bool isTemplateMode() const { return m_templateMode; }
    Direction getDirection() const { return m_direction; }
    float getCellSize() const { return m_cellSize; } // points
    int getRowIndex() const { return m_rowIndex; }
    int getRowCount() const { return m_rowCount; }
    // The nearest ancestor scroll view; null when none.
    engine::ScrollView* getScrollView() const;

private:
    NQViewController* controller();
    void scroll(const std::string& command);
    void fillFromNames(const std::vector<std::string>& names);
    void clear();
    void scheduleReveal();
    void releaseLoadedLayouts();
    void dropInventory();
    void setInventory(engine::Node* node);
    void fitItem(engine::Node* item, engine::Node* placeholder, const std::string& name);
    // The next placeholder of a fill: the one a skipped item left, else
    // getNextNode().
    engine::Node* takePlaceholder(engine::Node*& leftOver);
    void cancelPresses(engine::Node* node);
    std::string stringValue(const std::string& property) const;

    // Direct children as collected, in child order (children of the group,
    // not retained: the group holds them).
    std::vector<engine::Node*> m_placeholders;
    std::size_t m_cursor = 0;
    std::size_t m_collectedCount = 0; // placeholders at the last collection
    // Scale x, y each placeholder had when first collected (by object id):
    // what a clear gives back.
    std::map<engine::Object::Id, std::pair<float, float>> m_placeholderScales;
    engine::Node* m_inventory = nullptr; // retained, may be null
    bool m_inventoryStaged = false;      // the group ran the inventory's entry step
    std::string m_inventoryNotification;
    std::string m_underlayFile, m_overlayFile, m_itemAnimation, m_cloneAnimation;
    std::string m_fillerFormat;
    bool m_templateMode = false;
    Direction m_direction = Direction::None;
    float m_cellSize = 0;    // points along the axis
    float m_extraMargin = 0; // points added to the content length
    int m_rowIndex = 0;
    int m_rowCount = 0;
    engine::Point m_touchStartOffset;
    float m_itemAnimationInterval = 0; // seconds
    float m_stagger = 0;               // seconds: delay of the next item timeline
    bool m_fillBackwards = false;
    std::vector<engine::NQCCBAnimationManager*> m_loadedManagers; // retained
    std::vector<engine::Node*> m_templateCopies;                  // retained
    std::vector<engine::Node*> m_pendingItems;                    // retained
    bool m_canScaleUp = true, m_canScaleDown = true, m_canFit1D = true;
    bool m_observesTouches = false;
};
