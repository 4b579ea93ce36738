// The sprite group: cells filled from an inventory by a notification or by
// the names of a property, fitted items, underlays and overlays with their
// item's notifications, the staggered reveal, clearing and refilling.
#include "../FrameworkTest.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/spritegroup/NQSpriteGroup.h"
#include "framework/sprites/NQSpriteBase.h"
#include "framework/view/NQNode.h"
#include "framework/view/NodeRef.h"

#include <engine/Array.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

#include <map>

namespace {

using engine::Point;

// Refills that clear the group name this file in their payload, because the clear also drops the
// inventory.
const std::string kInventory = "spritegroup/inventory.ccbi";

// All extra values are stored as strings, numbers and flags included, such as {"index", "1"}.
engine::Dictionary* item(const std::string& name, std::map<std::string, std::string> extra = {}) {
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(name), "name");
    for (const auto& [key, value] : extra) entry->setObject(engine::String::create(value), key);
    return entry;
}

// The payload of an inventory notification listing the items.
engine::Dictionary* fill(const std::vector<engine::Dictionary*>& items, std::map<std::string, std::string> extra = {}) {
    engine::Dictionary* payload = engine::Dictionary::create();
    engine::Array* list = engine::Array::create();
    for (engine::Dictionary* entry : items) list->addObject(entry);
    payload->setObject(list, "items");
    // The extras stand beside the "items" array and apply to the fill as a whole, such as "clear",
    // "ccbi" or "filler".
    for (const auto& [key, value] : extra) payload->setObject(engine::String::create(value), key);
    return payload;
}

// Gives an empty string for a null node, for a node without dynamic properties and for one whose
// name is not set, so callers need not tell these apart.
std::string nameOf(engine::Node* node) {
    auto* store = dynamic_cast<engine::CCBDynamicProperties*>(node);
    engine::String* name = store ? store->getCCStringProperty("name") : nullptr;
    return name ? name->text() : "";
}

// The item (named child) a cell holds; null when none.
engine::Node* itemIn(engine::Node* cell) {
    // Passes over the underlay and overlay by their tags and over unnamed children by their empty
    // name, so a cell with decoration alone counts as having no item.
    for (engine::Node* child : cell->getChildren()) {
        if (child->getTag() != NQSpriteGroup::kUnderlayTag && child->getTag() != NQSpriteGroup::kOverlayTag &&
            !nameOf(child).empty()) {
            return child;
        }
    }
    return nullptr;
}

// Opens the shelf screen with its four cells. The tests change the group by notifications and read
// the result from the cells, through placed() for what lies where and shownItems() for what has
// been revealed.
class SpriteGroupTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("spritegroup/shelf.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
        shelf = group("shelf");
        ASSERT_NE(shelf, nullptr);
        // A copy of the child list, so a test that takes the shelf off the stage and puts it back
        // fetches it again.
        cells = shelf->getChildren();
        ASSERT_EQ(cells.size(), 4u);
    }
    // Finds a group by its place among the screen's direct children, so the list of ids has to
    // follow the order in the layout. An unknown id, or one with no group in its place, gives
    // null.
    NQSpriteGroup* group(const std::string& id) const {
        std::vector<NQSpriteGroup*> groups;
        for (engine::Node* child : screen->getView()->getChildren()) {
            if (auto* found = dynamic_cast<NQSpriteGroup*>(child)) groups.push_back(found);
        }
        const std::vector<std::string> ids = {"shelf", "bare", "pictures"};
        for (std::size_t i = 0; i < ids.size() && i < groups.size(); ++i) {
            if (ids[i] == id) return groups[i];
        }
        return nullptr;
    }
    void post(const std::string& name, engine::Dictionary* payload) const { screen->notify(name, payload); }
    // Names of the items in the cells, in cell order ("" for an empty cell).
    std::vector<std::string> placed() const {
        std::vector<std::string> names;
        for (engine::Node* cell : cells) {
            engine::Node* found = itemIn(cell);
            names.push_back(found ? nameOf(found) : "");
        }
        return names;
    }
    // Looks at the item, not the cell: a cell can be visible while its item still waits for the
    // reveal.
    std::size_t shownItems() const {
        std::size_t shown = 0;
        for (engine::Node* cell : cells) {
            engine::Node* found = itemIn(cell);
            if (found && found->isVisible()) ++shown;
        }
        return shown;
    }

    TestScreen* screen = nullptr;
    NQSpriteGroup* shelf = nullptr;
    std::vector<engine::Node*> cells;
};

TEST_F(SpriteGroupTest, EntryCollectsHiddenEmptiedCellsAndLoadsTheInventory) {
    for (engine::Node* cell : cells) EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(cells[0]->getChildrenCount(), 0u) << "the layout's drawing in a cell is removed";
    ASSERT_NE(shelf->getInventoryNode(), nullptr);
    EXPECT_TRUE(shelf->getInventoryNode()->isRunning());
    // The inventory runs although it has no parent, so the group itself has to keep it going and
    // to stop it on leaving.
    EXPECT_EQ(shelf->getInventoryNode()->getParent(), nullptr);
    EXPECT_FALSE(shelf->isTemplateMode());
    EXPECT_EQ(shelf->getDirection(), NQSpriteGroup::Direction::None);
    EXPECT_TRUE(alerts.empty()) << alerts.front();
}

TEST_F(SpriteGroupTest, ItemsAreOrderedByInventoryPlaceThenIndexAndSkippedOnesKeepTheirCell) {
    // Inventory order A, B, C: C (key 2), A with index 1 (key 1000), B (key 1).
    post("shelf.fill", fill({item("C"), item("A", {{"index", "1"}}), item("S"), item("B")}));
    // The keys sort as 1, 2, 1000, hence B, C, A. An index outweighs the place in the inventory: A
    // comes first there but last here.
    EXPECT_EQ(placed(), (std::vector<std::string>{"B", "C", "A", ""}))
        << "S is skipped and its cell goes to the next item";
    EXPECT_NE(NQLayer::getChildByProperty(shelf->getInventoryNode(), "name", "S"), nullptr) << "S stays behind";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cells[i]->isVisible());
        EXPECT_EQ(nameOf(cells[i]), placed()[i]) << "the cell is named after its item";
    }
}

TEST_F(SpriteGroupTest, AFillPostedWithoutItsNameInThePayloadIsTakenUnderTheDeliveredName) {
    shelf->onNotification(NQS::NotificationData(fill({item("A")})));
    EXPECT_EQ(placed(), (std::vector<std::string>{"", "", "", ""})) << "handed over without a name: ignored";
    // Posted through the center, the same kind of payload is accepted, because the delivery
    // supplies the name it lacks.
    NQS::NotificationCenter::m_sharedInstance.postNotification("shelf.fill", NQS::NotificationData(fill({item("B")})),
                                                               nullptr);
    EXPECT_EQ(placed(), (std::vector<std::string>{"B", "", "", ""}));
}

TEST_F(SpriteGroupTest, ItemsAreFittedToTheirCellAtItsAnchor) {
    // In a 100 x 100 cell A has the ratios 2 and 4, B 4 and 2, and C, by its child's box, 2.5 and
    // 5. Fitting one dimension takes the larger ratio and fitting both takes the smaller.
    struct Case {
        const char* name;
        bool fit1D;
        float scale;
    } cases[] = {
        {"A", true, 4},  // 50 x 25 in 100 x 100: the larger ratio
        {"B", true, 4},  // 25 x 50
        {"C", true, 5},  // no size: its child's box 40 x 20
        {"A", false, 2}, // the smaller ratio
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fit1D ? " fit 1D" : " fit both"));
        shelf->setProperty("canFit1D", c.fit1D);
        // Read on entry: enter again so the setting counts.
        shelf->retain();
        // Leaving without cleanup and coming back makes the group read its properties again; the
        // retain keeps it alive in between.
        shelf->removeFromParent(false);
        screen->getView()->addChild(shelf);
        shelf->release();
        cells = shelf->getChildren();
        // Clears out the item of the case before, and names the inventory again since the clear
        // drops it.
        post("shelf.fill", fill({item(c.name)}, {{"clear", "1"}, {"ccbi", kInventory}}));
        engine::Node* placedItem = itemIn(cells[0]);
        ASSERT_NE(placedItem, nullptr);
        EXPECT_FLOAT_EQ(placedItem->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(placedItem->getScaleY(), c.scale);
        EXPECT_EQ(placedItem->getPosition(), (Point{50, 50})) << "the anchor of a 100 x 100 cell";
    }
    EXPECT_TRUE(logged("Auto-scale for C is 5.00 for size 40x20"));
    EXPECT_TRUE(logged("Scale for A is 2.00 for size 50x25"));
}

TEST_F(SpriteGroupTest, ScaleLimitsAndAZeroScaleLeaveTheNodeAsItIs) {
    engine::Node* node = engine::Node::create();
    node->setScaleX(2);
    node->setScaleY(1);
    // A zero scale is skipped, so the uneven scales 2 and 1 remain.
    shelf->applyScale(node, 0);
    EXPECT_EQ(node->getScaleX(), 2);
    shelf->applyScale(node, 1.5f); // below x: down to 1.5, fit 1D takes the larger
    EXPECT_FLOAT_EQ(node->getScale(), 1.5f);
    // Both limits are read on entry, so the group is taken off and added again before they are
    // tried.
    shelf->setProperty("canScaleDown", false);
    shelf->setProperty("canScaleUp", false);
    shelf->retain();
    shelf->removeFromParent(false);
    screen->getView()->addChild(shelf);
    shelf->release();
    // Makes the scales uneven again, as the call before had set both to 1.5.
    node->setScaleX(2);
    node->setScaleY(1);
    // With both directions closed, x keeps 2 and y keeps 1, and fitting one dimension then applies
    // the larger to both.
    shelf->applyScale(node, 3);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2) << "neither way allowed: the larger of its own scales";
    EXPECT_FLOAT_EQ(node->getScaleY(), 2);
}

TEST_F(SpriteGroupTest, TheRevealStartsAfterAQuarterSecondAndShowsOneItemPerTick) {
    post("shelf.fill", fill({item("A"), item("B"), item("C")}));
    EXPECT_EQ(shelf->getPendingItems().size(), 3u);
    EXPECT_EQ(shownItems(), 0u) << "items wait hidden";
    // Just under the quarter second, so nothing may show yet; the next frame brings the time to
    // 0.26 and reveals the first item.
    frame(0.24f);
    EXPECT_EQ(shownItems(), 0u);
    frame(0.02f);
    EXPECT_EQ(shownItems(), 1u);
    // After the first item the frame length no longer matters: even 0.01 s brings the next one.
    frame(0.01f);
    EXPECT_EQ(shownItems(), 2u);
    frame(0.01f);
    EXPECT_EQ(shownItems(), 3u);
    EXPECT_TRUE(shelf->getPendingItems().empty());
    // With nothing left pending, further frames change nothing.
    frames(5, 0.01f);
    EXPECT_EQ(shownItems(), 3u);
}

TEST_F(SpriteGroupTest, FillersGetHalfOpaqueUnderlaysAndTheFormatNamesThem) {
    // One item for four cells leaves three cells to be filled up.
    post("shelf.fill", fill({item("A")}));
    // Three fillers without a format: an underlay and an overlay only.
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(cells[i]->isVisible());
        EXPECT_EQ(itemIn(cells[i]), nullptr);
        engine::Node* under = cells[i]->getChildByTag(NQSpriteGroup::kUnderlayTag);
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->getOpacity(), 128);
        // The opacity is set on the underlay's children as well, not just on its root.
        EXPECT_EQ(under->getChildren()[0]->getOpacity(), 128) << "the whole tree";
        EXPECT_NE(cells[i]->getChildByTag(NQSpriteGroup::kOverlayTag), nullptr);
    }
    EXPECT_EQ(cells[0]->getChildByTag(NQSpriteGroup::kUnderlayTag)->getOpacity(), 255) << "a listed item's";

    post("shelf.fill", fill({item("B")}, {{"clear", "1"}, {"ccbi", kInventory}, {"filler", "filler_%d"}}));
    // The number in the format is the cell's index, so cell 3 asks for filler_3, which this
    // inventory does not have.
    EXPECT_EQ(placed(), (std::vector<std::string>{"B", "filler_1", "filler_2", ""}))
        << "a filler the inventory lacks leaves its cell with the underlay alone";
    EXPECT_EQ(cells[1]->getChildByTag(NQSpriteGroup::kUnderlayTag)->getOpacity(), 128);
}

TEST_F(SpriteGroupTest, ClearAndRefillReuseTheCellsAtTheirScales) {
    post("shelf.fill", fill({item("A"), item("B")}));
    // Disturbs both scales, so the refill has to bring back the cells' own, 1 and 0.8, and not
    // merely leave them alone.
    cells[1]->setScale(0); // as a cell timeline might leave it
    cells[0]->setScale(3);
    // A clear drops the inventory with the items: the refill names its own.
    post("shelf.fill", fill({item("C"), item("E")}, {{"clear", "1"}, {"ccbi", kInventory}}));
    EXPECT_EQ(placed(), (std::vector<std::string>{"C", "E", "", ""}));
    EXPECT_FLOAT_EQ(cells[0]->getScale(), 1);
    EXPECT_FLOAT_EQ(cells[1]->getScale(), 0.8f);
    EXPECT_EQ(cells[0]->getChildByTag(NQSpriteGroup::kUnderlayTag)->getParent(), cells[0]);
    // Two and not four: the clear removed the waiting items of the first fill along with their
    // nodes.
    EXPECT_EQ(shelf->getPendingItems().size(), 2u) << "the first fill's pending items are forgotten";
    EXPECT_TRUE(alerts.empty()) << alerts.front();
}

TEST_F(SpriteGroupTest, ItemNotificationsReachEveryNodeOfItsUnderlayAndOverlay) {
    Recorder recorder;
    recorder.listen({"underLocked", "overLocked"});
    // The inner dictionary is the payload of one notification, stored under the notification's
    // name. The outer one goes into the item's entry, so it concerns the cell that item is placed
    // in.
    engine::Dictionary* locked = engine::Dictionary::create();
    locked->setObject(engine::String::create("7"), "price");
    engine::Dictionary* notifications = engine::Dictionary::create();
    notifications->setObject(locked, "item.locked");
    engine::Dictionary* entry = item("A");
    entry->setObject(notifications, "notifications");
    post("shelf.fill", fill({entry, item("B")}));

    // Asserted, since the two posts are taken by index below. Each listener answers with a post of
    // its own, which shows who heard the notification.
    ASSERT_EQ(recorder.names(), (std::vector<std::string>{"underLocked", "overLocked"}))
        << "only A's cell hears it, once per node";
    engine::Node* lock = cells[0]->getChildByTag(NQSpriteGroup::kUnderlayTag)->getChildren()[0];
    // The answer comes from the underlay's child, so the notification goes down the tree; the
    // overlay answers for itself.
    EXPECT_EQ(NodeRef::find(recorder.posts[0].second, "node"), lock);
    EXPECT_EQ(NodeRef::find(recorder.posts[1].second, "node"), cells[0]->getChildByTag(NQSpriteGroup::kOverlayTag));

    // An update refreshes the placed cell without placing anything.
    post("shelf.fill", fill({entry}, {{"updateOnly", "1"}}));
    // The update adds two more posts, one from the underlay's tree and one from the overlay, to
    // the two recorded before.
    EXPECT_EQ(recorder.names().size(), 4u);
    EXPECT_EQ(placed(), (std::vector<std::string>{"A", "B", "", ""}));
}

TEST_F(SpriteGroupTest, PropertyFillsPlaceNamesInOrderAndReveal) {
    // No payload is needed: the names come from a property of the group and are placed in the
    // order written there, B before A, not in inventory order.
    post("shelf.names", nullptr);
    EXPECT_EQ(placed(), (std::vector<std::string>{"B", "A", "", ""}));
    EXPECT_EQ(shelf->getRowCount(), 1);
    EXPECT_EQ(shownItems(), 0u);
    // Passes the quarter second and shows the first item; the short frame after it shows the
    // second.
    frame(0.26f);
    frame(0.01f);
    EXPECT_EQ(shownItems(), 2u) << "revealed as after an inventory notification";
}

TEST_F(SpriteGroupTest, ImageCellsWithoutInventoryTakeTheirPicture) {
    NQSpriteGroup* pictures = group("pictures");
    ASSERT_NE(pictures, nullptr);
    const std::vector<engine::Node*> sprites = pictures->getChildren();
    auto* first = dynamic_cast<engine::Sprite*>(sprites[0]);
    post("pictures.show", nullptr);
    // Asserted because the texture is read right after.
    ASSERT_NE(first->getTexture(), nullptr);
    EXPECT_EQ(first->getTexture()->getPixelsWide(), 6);
    // The sprite takes over the size of its new picture, 6 x 4, and not just the texture.
    EXPECT_EQ(first->getTextureRect().size, (engine::Size{6, 4}));
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(sprites[1]->isVisible()) << "EMPTY hides its cell";
    EXPECT_FALSE(sprites[2]->isVisible()) << "a missing picture leaves its cell as it was";
    EXPECT_TRUE(alerts.empty());
}

TEST_F(SpriteGroupTest, ConfigurationProblemsAreAlerted) {
    // Five items found for four cells.
    post("shelf.fill", fill({item("nothing"), item("A"), item("B"), item("C"), item("E"), item("F")}));
    // "nothing" is unknown and passed over without an alert, so A, B, C and E take the four cells
    // and F is the one left.
    EXPECT_EQ(alerts, (std::vector<std::string>{"Out of Placeholder in NQSpriteGroup for: F"}));
    alerts.clear();

    // An item asked for by name that neither the inventory nor the group has.
    EXPECT_FALSE(shelf->addInventoryItem(cells[3], "nothing", item("nothing"), false));
    // Asked for directly by name, a missing item is reported, unlike in a fill, where it is
    // skipped.
    EXPECT_EQ(alerts, (std::vector<std::string>{"Inventory Item not Found: nothing"}));
    alerts.clear();

    // A group without inventory needs sprite cells for its pictures.
    NQSpriteGroup* plain = NQSpriteGroup::create();
    plain->addChild(engine::Node::create());
    plain->addChild(engine::Node::create());
    // The property's name is "on" followed by the notification, and its value lists one picture
    // per cell.
    plain->setProperty("onplain.show", "pic.png,pic.png");
    screen->getView()->addChild(plain);
    post("plain.show", nullptr);
    ASSERT_EQ(alerts.size(), 1u) << "the fill stops at the first such cell";
    EXPECT_EQ(alerts[0],
              "NQSpriteGroup: sprite missing: a sprite group without inventoryCcbi must have sprite children");

    plain->setProperty("inventoryCcbi", "spritegroup/none.ccbi");
    // The inventory file is read on entry, so the changed property takes effect when the group
    // comes back.
    plain->retain();
    plain->removeFromParent(false);
    screen->getView()->addChild(plain);
    plain->release();
    EXPECT_EQ(alerts.back(), "File not Found: spritegroup/none.ccbi");
}

TEST_F(SpriteGroupTest, NoPlaceholdersIsHarmless) {
    NQSpriteGroup* bare = group("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->isTemplateMode());
    post("bare.names", nullptr);
    // With no cell at all, the listed item is reported as left over, while the filler format
    // causes no alert because there is nothing to fill.
    post("bare.fill", fill({item("A")}, {{"filler", "filler_%d"}}));
    EXPECT_EQ(bare->getChildrenCount(), 0u);
    EXPECT_EQ(bare->getRowCount(), 0);
    frames(30, 0.01f);
    EXPECT_EQ(alerts, (std::vector<std::string>{"Out of Placeholder in NQSpriteGroup for: A"}));
}

TEST_F(SpriteGroupTest, LeavingTheStageDropsCopiesPendingItemsAndTheInventory) {
    post("shelf.fill", fill({item("A")}));
    engine::Node* inventory = shelf->getInventoryNode();
    // Keeps the inventory alive past the group's release, so it can still be asked whether it
    // runs.
    inventory->retain();
    shelf->retain();
    shelf->removeFromParent(false);
    EXPECT_TRUE(shelf->getPendingItems().empty());
    EXPECT_EQ(shelf->getInventoryNode(), nullptr);
    EXPECT_FALSE(inventory->isRunning());
    inventory->release();
    post("shelf.fill", fill({item("B")}));
    // A stays in its cell after the group has left; the cells belong to the shelf, which the extra
    // reference keeps until the end of the test.
    EXPECT_EQ(placed(), (std::vector<std::string>{"A", "", "", ""})) << "no longer observing";
    shelf->release();
}

} // namespace

namespace {

TEST_F(SpriteGroupTest, BackwardsFillsTakeTheInventoryFromItsEnd) {
    // Read on entry, hence the removal and return below.
    shelf->setProperty("fillInBackwards", true);
    shelf->retain();
    shelf->removeFromParent(false);
    screen->getView()->addChild(shelf);
    shelf->release();
    cells = shelf->getChildren();
    post("shelf.fill", fill({item("A"), item("C"), item("B")}));
    // The inventory order A, B, C is turned round, whatever the order in the payload.
    EXPECT_EQ(placed(), (std::vector<std::string>{"C", "B", "A", ""}));
}

TEST_F(SpriteGroupTest, AClearedGroupTakesTheInventoryThePayloadNames) {
    NQNode* given = NQNode::create();
    NQNode* x = NQNode::create();
    x->setProperty("name", "X");
    x->setContentSize(engine::Size{20, 20});
    given->addChild(x);
    // The clear comes with the fill that names the new inventory, so the old one is gone before
    // this one is taken.
    engine::Dictionary* payload = fill({item("X")}, {{"clear", "1"}});
    NodeRef::put(payload, "inventory", given);
    post("shelf.fill", payload);
    EXPECT_EQ(shelf->getInventoryNode(), given);
    EXPECT_EQ(placed()[0], "X");
    // 20 x 20 in a cell of 100 x 100 gives 5 for either ratio.
    EXPECT_FLOAT_EQ(x->getScale(), 5);

    // Without an inventory the item cannot be found, so all the cells stay empty.
    post("shelf.fill", fill({item("A")}, {{"clear", "1"}}));
    EXPECT_EQ(shelf->getInventoryNode(), nullptr) << "a clear drops the inventory; none named, none taken";
    EXPECT_EQ(placed(), (std::vector<std::string>{"", "", "", ""}));
}

// The inventory's pictures deferred, as the pet screens have them.
class SpriteGroupDeferred : public SpriteGroupTest {
protected:
    // The placeholder has to be set before the screen is opened, because the pictures are created
    // while it loads.
    void SetUp() override {
        NQSpriteBaseLoader::setEmptyTextureFilename("bar.png");
        SpriteGroupTest::SetUp();
    }
    void TearDown() override {
        SpriteGroupTest::TearDown();
        // The setting is shared by all sprites, so leaving it in place would carry over into later
        // tests.
        NQSpriteBaseLoader::setEmptyTextureFilename("");
    }
    NQSpriteBase* picture(const std::string& id) const {
        return dynamic_cast<NQSpriteBase*>(NQLayer::getChildByProperty(shelf, "name", id));
    }
};

TEST_F(SpriteGroupDeferred, PicturesLoadWhenRevealedOrWhenTheirSizeIsNeeded) {
    post("shelf.fill", fill({item("P"), item("Q"), item("R")}));
    const std::vector<engine::Node*> items = {itemIn(cells[0]), itemIn(cells[1]), itemIn(cells[2])};
    ASSERT_EQ(nameOf(items[2]), "R");
    auto* inR = dynamic_cast<NQSpriteBase*>(items[2]->getChildren()[0]);
    // The picture inside R is loaded on demand; as R has a size of its own, fitting it does not
    // need the picture.
    ASSERT_TRUE(inR && inR->isOnDemand());
    EXPECT_FALSE(inR->isLoaded()) << "R has a size: its picture waits for the reveal";

    // P has no size and Q shows a placeholder: both are measured from their
    // pictures, 6 x 4 in 100 x 100.
    auto* inP = dynamic_cast<NQSpriteBase*>(items[0]->getChildren()[0]);
    // Q is itself the sprite, while in P and R the sprite is the first child.
    auto* q = dynamic_cast<NQSpriteBase*>(items[1]);
    ASSERT_TRUE(inP && q);
    EXPECT_EQ(inP->getTexture()->getPixelsWide(), 6) << "the picture, not the 40 x 10 placeholder";
    EXPECT_EQ(q->getTexture()->getPixelsWide(), 6);
    EXPECT_EQ(inR->getTexture()->getPixelsWide(), 40);
    // The ratios are 100 / 6, about 16.7, and 100 / 4 = 25, of which the larger is taken. Measured
    // from the 40 x 10 placeholder it would have been 10.
    EXPECT_FLOAT_EQ(items[0]->getScale(), 25);
    EXPECT_FLOAT_EQ(q->getScale(), 25);
    EXPECT_TRUE(logged("Auto-scale for P is 25.00 for size 6x4"));

    // Reveals P and Q by hand, which must not load the picture of R, still waiting behind them.
    shelf->showNextItem();
    shelf->showNextItem();
    EXPECT_FALSE(inR->isLoaded());
    shelf->showNextItem();
    EXPECT_TRUE(items[2]->isVisible());
    EXPECT_TRUE(inR->isLoaded()) << "loaded as it shows, before any drawing";
}

// Takes the two groups by their place in the layout, the staged one first and the column one
// second; a failed cast stops the test in its setup.
class SpriteGroupTimelines : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        screen = openScreen("spritegroup/animated.ccbi");
        ASSERT_NE(screen, nullptr);
        frame();
        const std::vector<engine::Node*>& children = screen->getView()->getChildren();
        staged = dynamic_cast<NQSpriteGroup*>(children[0]);
        columns = dynamic_cast<NQSpriteGroup*>(children[1]);
        ASSERT_TRUE(staged && columns);
    }
    TestScreen* screen = nullptr;
    NQSpriteGroup* staged = nullptr;
    NQSpriteGroup* columns = nullptr;
};

TEST_F(SpriteGroupTimelines, EachCellPlaysItsTimelineOneIntervalAfterThePreviousAndShowsItsItem) {
    screen->notify("staged.fill", fill({item("A"), item("B"), item("C")}));
    // A copy of the list, taken after the fill, since the copies are made for the items listed.
    const std::vector<engine::Node*> copies = staged->getTemplateCopies();
    ASSERT_EQ(copies.size(), 3u);
    auto shown = [&](std::size_t i) { return itemIn(copies[i])->isVisible(); };
    // The frames add up to 0.05, 0.11 and 0.21 s, at which none, one and two items show, so the
    // cells follow each other at steps of about a tenth of a second.
    frame(0.05f);
    EXPECT_FALSE(shown(0));
    frame(0.06f); // 0.11 s
    EXPECT_TRUE(shown(0)) << "its timeline shows the item before the reveal";
    EXPECT_FALSE(shown(1));
    frame(0.1f); // 0.21 s
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    // An item shown by its timeline is no longer pending, so the reveal does not handle it a
    // second time.
    EXPECT_EQ(staged->getPendingItems().size(), 1u);
    // Another half second lets the last timeline finish before the end values are compared.
    frames(10, 0.05f);
    for (engine::Node* copy : copies) {
        EXPECT_FLOAT_EQ(copy->getScale(), 1.5f) << "the timeline played on the cell";
        EXPECT_FLOAT_EQ(copy->getRotation(), 10) << "every copy played the copies' timeline";
    }
}

TEST_F(SpriteGroupTimelines, ColumnTemplatesAreCopiedOneCellFurtherForEachColumn) {
    EXPECT_EQ(columns->getDirection(), NQSpriteGroup::Direction::Columns);
    EXPECT_EQ(columns->getCellSize(), 100);
    screen->notify("columns.fill", fill({item("A"), item("B"), item("C"), item("D"), item("E")}));
    const std::vector<engine::Node*>& copies = columns->getTemplateCopies();
    ASSERT_EQ(copies.size(), 5u);
    // Two cells to a column, filled from the top: item i stands at x = i / 2 * 100 in whole
    // numbers, and at y 100 when i is even or 0 when odd.
    const Point expected[] = {{0, 100}, {0, 0}, {100, 100}, {100, 0}, {200, 100}};
    for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i]->getPosition(), expected[i]) << i;
    // Five items need three columns of 100, the last one half filled, while the height stays at
    // two cells.
    EXPECT_EQ(columns->getContentSize(), (engine::Size{300, 200})) << "three columns wide";
}

} // namespace
