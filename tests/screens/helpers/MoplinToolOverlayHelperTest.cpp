/*
 * Checks the badges on a button, from what the model says about an item to what is visible on the
 * screen. For an id and a type the helper first forms a mask from the model, and its node overload
 * fits that mask to the overlays the button really has. updateOverlays then shows or hides each
 * badge, mostly through a delayed scale action, so the tests run the clock before they look at the
 * end state. The buttons come from overlays.ccbi, where an overlay is named after its button and
 * its kind.
 */
#include "screens/nodes/PetNodesTest.h"

#include "screens/helpers/MoplinToolOverlayHelper.h"

#include <engine/LabelBMFont.h>

#include <functional>
#include <set>

namespace petnodes {
namespace {

using Helper = MoplinToolOverlayHelper;

const std::vector<std::string> kOverlayKinds = {"level", "currency", "quantity", "isNew", "lock"};

class Overlays : public PetNodesTest {
protected:
    // Gives null when the button has no overlay of that kind, which the tests use to find out
    // which ones exist.
    engine::Node* overlay(const std::string& button, const std::string& kind) const {
        return byName(screen->getView(), button + "_" + kind);
    }
    std::string labelOf(const std::string& button, const std::string& kind) const {
        auto* label =
            dynamic_cast<engine::LabelBMFont*>(NQLayer::getFirstChildWithTag(overlay(button, kind), 1, false));
        return label != nullptr ? label->getString() : "(no label)";
    }

    PetNodesScreen* screen = nullptr;
};

struct Case {
    std::string what;
    std::string button; // in overlays.ccbi
    std::string id;
    Helper::OverlayMaskType type;
    // A stock of -1 means no stock limit, as for mini-games and the lamp. The item is new when
    // required equals level and locked when required is above it.
    int stock, required, level;
    // The first mask comes from the model alone; the second has lost the bits for which the button
    // has no overlay.
    int modelMask, nodeMask;
    std::set<std::string> shown;              // the button's overlays shown in the end
    std::map<std::string, std::string> texts; // overlay kind -> its label
    // Runs after the common answers have been set, so it can add to them or replace them. It may
    // be null.
    std::function<void(PetModel&)> more;      // further answers of the model
};

TEST_F(Overlays, TheBadgesFollowTheModel) {
    using T = Helper;
    // Across the cases 0x04 goes with level, 0x08 with currency, 0x10 with quantity and 0x20 with
    // isNew. The mini-game never played has 0x30 from the model but 0x21 on its button, which has
    // no quantity overlay. Above the pet's level the level badge stands alone: 0x15 still holds
    // 0x10, yet no quantity is shown.
    const std::vector<Case> cases = {
        {"stock at its level: count and new",
         "stockAndNew",
         "soap",
         T::kOverlayTypeTool,
         3,
         2,
         2,
         0x30,
         0x31,
         {"quantity", "isNew"},
         {{"quantity", "3"}},
         nullptr},
        {"a level later it is no longer new",
         "stockAndNew",
         "soap",
         T::kOverlayTypeTool,
         3,
         2,
         3,
         0x10,
         0x11,
         {"quantity"},
         {{"quantity", "3"}},
         nullptr},
        {"used up, no price tag: no currency bit",
         "unpriced",
         "soap",
         T::kOverlayTypeTool,
         0,
         1,
         2,
         0x08,
         0x01,
         {},
         {},
         nullptr},
        {"used up with a price tag",
         "priced",
         "soap",
         T::kOverlayTypeTool,
         0,
         1,
         2,
         0x08,
         0x09,
         {"currency"},
         {},
         nullptr},
        {"used up at its level: new, to be bought",
         "full",
         "soap",
         T::kOverlayTypeTool,
         0,
         2,
         2,
         0x28,
         0x29,
         {"currency", "isNew"},
         {},
         nullptr},
        {"above the pet's level: only the level",
         "full",
         "soap",
         T::kOverlayTypeTool,
         2,
         5,
         4,
         0x14,
         0x15,
         {"level"},
         {{"level", "5"}},
         nullptr},
        {"unlocked with stock: the locks go",
         "full",
         "brush",
         T::kOverlayTypeTool,
         4,
         2,
         2,
         0x30,
         0x31,
         {"quantity", "isNew"},
         {{"quantity", "4"}},
         nullptr},
        {"a room above the pet's level",
         "room",
         "attic",
         T::kOverlayTypeLocation,
         0,
         5,
         4,
         0x0C,
         0x05,
         {"level"},
         {{"level", "5"}},
         nullptr},
        {"a category with a new tool in stock",
         "badge",
         "toys",
         T::kOverlayTypeCategory,
         0,
         1,
         3,
         0x28,
         0x21,
         {"isNew"},
         {},
         [](PetModel& m) {
             // Both tools unlock at the pet's level, but the rattle belongs to another category;
             // the ball, with 2 in stock, is what makes this one new.
             m.unlockedTools[3] = {"rattle", "ball"};
             m.toolCategories = {{"rattle", "sounds"}, {"ball", "toys"}};
             m.toolCounts["ball"] = 2;
             m.toolCounts["rattle"] = 1;
         }},
        {"a category whose new tool is used up",
         "badge",
         "toys",
         T::kOverlayTypeCategory,
         0,
         1,
         3,
         0x08,
         0x01,
         {},
         {},
         [](PetModel& m) {
             // The ball is still new for this level but has no stock, so the category gets no
             // badge.
             m.unlockedTools[3] = {"ball"};
             m.toolCategories = {{"ball", "toys"}};
         }},
        {"a mini-game never played",
         "badge",
         "slicingGame",
         T::kOverlayTypeTool,
         -1,
         3,
         3,
         0x30,
         0x21,
         {"isNew"},
         {},
         [](PetModel& m) { m.toolLocations["slicingGame"] = "playground"; }},
        {"a mini-game played",
         "badge",
         "slicingGame",
         T::kOverlayTypeTool,
         -1,
         3,
         3,
         0x10,
         0x01,
         {},
         {},
         [](PetModel& m) {
             m.toolLocations["slicingGame"] = "playground";
             // A score marks the game as played, which removes 0x20 although the required level
             // still equals the pet's.
             m.highScores["slicingGame"] = 10;
         }},
        {"a playground toy at its level is no game never played",
         "badge",
         "Ball",
         T::kOverlayTypeTool,
         -1,
         3,
         3,
         0x10,
         0x01,
         {},
         {},
         [](PetModel& m) { m.toolLocations["Ball"] = "playground"; }},
        {"no stock limit outside the playground",
         "badge",
         "lamp",
         T::kOverlayTypeTool,
         -1,
         3,
         3,
         0x10,
         0x01,
         {},
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh model for each case, so that no answer set by an earlier one remains.
        model = PetModel();
        model.level = c.level;
        model.toolCounts[c.id] = c.stock;
        // The same level goes into the three maps for tools, categories and locations, so
        // whichever one the type selects has an answer.
        model.toolLevels[c.id] = c.required;
        model.categoryLevels[c.id] = c.required;
        model.locationLevels[c.id] = c.required;
        if (c.more) c.more(model);
        screen = openScreen("overlays.ccbi");
        ASSERT_NE(screen, nullptr);
        Recorder posts;
        // Listens before the masks are read, so a post made by a mere query would be counted too.
        posts.listen({c.id + ".levelLocked"});
        Helper helper(model, nullptr);
        engine::Node* button = byName(screen->getView(), c.button);
        ASSERT_NE(button, nullptr);

        EXPECT_EQ(helper.getOverlayMask(c.id, c.type), c.modelMask);
        EXPECT_EQ(helper.getOverlayMask(button, c.id, c.type), c.nodeMask);
        std::map<std::string, bool> before;
        for (const std::string& kind : kOverlayKinds) {
            // Taken before the update, since the check at 0.9 s has to know which badges were
            // hidden at the start. Kinds the button lacks are left out and not checked later.
            if (engine::Node* node = overlay(c.button, kind)) before[kind] = node->isVisible();
        }
        EXPECT_TRUE(helper.updateOverlays(button, c.id, c.type));
        // Being locked is posted for locations alone; a tool above the pet's level shows its badge
        // without a post.
        EXPECT_EQ(posts.posts.size(), c.type == T::kOverlayTypeLocation && (c.nodeMask & 0x04) ? 1u : 0u);

        // A badge that appears grows from nothing after a second.
        run(0.9f);
        for (const auto& [kind, wasVisible] : before) {
            // Quantity is left out because it changes at once, without the wait and the growth.
            if (c.shown.count(kind) != 0 && !wasVisible && kind != "quantity") {
                EXPECT_FLOAT_EQ(overlay(c.button, kind)->getScaleX(), 0) << kind;
            }
        }
        // 1.6 s in all, enough for the wait and the scaling. Hidden badges must be back at scale 1
        // as well, ready for the next time they are shown.
        run(0.7f);
        for (const auto& entry : before) {
            engine::Node* node = overlay(c.button, entry.first);
            EXPECT_EQ(node->isVisible(), c.shown.count(entry.first) != 0) << entry.first;
            EXPECT_FLOAT_EQ(node->getScaleX(), 1) << entry.first;
            EXPECT_FLOAT_EQ(node->getScaleY(), 1) << entry.first;
        }
        for (const auto& [kind, text] : c.texts) EXPECT_EQ(labelOf(c.button, kind), text) << kind;
        // Takes this case's screen out of the scene before the next one is opened.
        m_scene->removeAllChildren();
        frame();
    }
}

TEST_F(Overlays, TheStockBadgeChangesAtOnce) {
    model.level = 2;
    model.toolCounts["soap"] = 0;
    model.toolLevels["soap"] = 1;
    screen = openScreen("overlays.ccbi");
    Helper helper(model, nullptr);
    helper.updateOverlays(byName(screen->getView(), "unpriced"), "soap", Helper::kOverlayTypeTool);
    // No time has run since the update: the quantity is already gone, while the level badge is
    // still in its wait.
    EXPECT_FALSE(overlay("unpriced", "quantity")->isVisible());
    EXPECT_TRUE(overlay("unpriced", "level")->isVisible()); // hides after its second
}

TEST_F(Overlays, AnOverlayIsFoundFromAnyNodeOfItsButton) {
    screen = openScreen("overlays.ccbi");
    engine::Node* deep = overlay("stockAndNew", "quantity")->getChildByTag(1);
    ASSERT_NE(deep, nullptr);
    // The search climbs from the label inside one overlay to the button and finds a sibling
    // overlay there.
    EXPECT_EQ(Helper::getOverlay(deep, "isNew"), overlay("stockAndNew", "isNew"));
    EXPECT_EQ(Helper::getOverlay(byName(screen->getView(), "full"), "lock"), overlay("full", "lock"));
    // From here on null is the answer: for an overlay the button lacks, for nodes that do not
    // belong to a button with overlays, and for a null node.
    EXPECT_EQ(Helper::getOverlay(byName(screen->getView(), "priced"), "isNew"), nullptr);
    EXPECT_EQ(Helper::getOverlay(screen->getView(), "isNew"), nullptr);
    EXPECT_EQ(Helper::getOverlay(byName(screen->getView(), "loose"), "isNew"), nullptr);
    EXPECT_EQ(Helper::getOverlay(nullptr, "isNew"), nullptr);

    // The mask and the update find the same overlays from a deep node as
    // from the button: the label's own overlay through its parent, the
    // others through the button.
    model.level = 2;
    model.toolCounts["soap"] = 3;
    model.toolLevels["soap"] = 2;
    Helper helper(model, nullptr);
    // The same mask as the first case of the table gets from the button itself.
    EXPECT_EQ(helper.getOverlayMask(deep, "soap", Helper::kOverlayTypeTool), 0x31);
    engine::Node* deepInFull = NQLayer::getFirstChildWithTag(overlay("full", "level"), 1, false);
    ASSERT_NE(deepInFull, nullptr);
    EXPECT_EQ(helper.getOverlayMask(deepInFull, "soap", Helper::kOverlayTypeTool),
              helper.getOverlayMask(byName(screen->getView(), "full"), "soap", Helper::kOverlayTypeTool));
    EXPECT_TRUE(helper.updateOverlays(deep, "soap", Helper::kOverlayTypeTool));
    run(1.6f);
    EXPECT_TRUE(overlay("stockAndNew", "isNew")->isVisible());
    EXPECT_EQ(labelOf("stockAndNew", "quantity"), "3");

    // A value outside the types used above gives level 0.
    EXPECT_EQ(helper.getRequiredLevel("soap", static_cast<Helper::OverlayMaskType>(9)), 0);
    EXPECT_EQ(helper.getInAppHelper(), nullptr);
}

TEST_F(Overlays, TheNewestRequestWins) {
    screen = openScreen("overlays.ccbi");
    // Its own scale of 2 tells a badge put back to its own size from one simply set to 1.
    engine::Node* badge = byName(screen->getView(), "loose"); // hidden, at scale 2
    ASSERT_NE(badge, nullptr);

    // Show, then hide before the show has grown: hidden at its own scale.
    Helper::overlaySetVisible(badge, true);
    EXPECT_TRUE(badge->isVisible());
    // A show makes the badge visible at once but at scale 0, so it stays unseen until it grows.
    EXPECT_FLOAT_EQ(badge->getScaleX(), 0);
    run(0.3f);
    Helper::overlaySetVisible(badge, false);
    // The hide cancels the show and first restores the scale. Otherwise the 0 left by the show
    // would be taken for the badge's own size.
    EXPECT_FLOAT_EQ(badge->getScaleX(), 2);
    run(1.6f);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FLOAT_EQ(badge->getScaleX(), 2);
    // The action is gone once it has finished, so a later request finds nothing to interrupt.
    EXPECT_EQ(badge->getActionByTag(Helper::kVisibilityActionTag), nullptr);

    // Hide, then show 0.3 s later: shown at it.
    badge->setVisible(true);
    Helper::overlaySetVisible(badge, false);
    // Still within the hide's wait of a second, so the badge has not begun to shrink.
    run(0.3f);
    Helper::overlaySetVisible(badge, true);
    run(1.6f);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FLOAT_EQ(badge->getScaleX(), 2);

    // Interrupted while shrinking, it is put back at once.
    Helper::overlaySetVisible(badge, false);
    // 0.25 s past the wait, while the badge is between its full size and nothing.
    run(1.25f);
    EXPECT_LT(badge->getScaleX(), 2);
    Helper::overlaySetVisible(badge, true);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_FLOAT_EQ(badge->getScaleX(), 2);
    // Putting the badge back takes no animation, so no action is left running.
    EXPECT_EQ(badge->getActionByTag(Helper::kVisibilityActionTag), nullptr);

    // Already as asked: nothing runs.
    Helper::overlaySetVisible(badge, true);
    EXPECT_EQ(badge->getActionByTag(Helper::kVisibilityActionTag), nullptr);
    // A null badge is accepted and ignored.
    Helper::overlaySetVisible(nullptr, true);
}

} // namespace
} // namespace petnodes
