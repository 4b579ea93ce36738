/*
 * Plays the hot dog stand through touches and frames and checks textures, positions, sounds and
 * money. A test starts a level, drags items between fixed points and runs the loop for a stated
 * time; the wait after a drag matters, since refused items need about 0.3 s to get home. Timed
 * changes are checked shortly before and shortly after they are due. Tests with several cases end
 * the level before they start the next one.
 */
#include "ServingTest.h"

namespace {

using namespace servingtest;

class HotDogStandTest : public ServingTest {
protected:
    // Asked anew at each check, because the sprite keeps its identity while its texture changes
    // with its state.
    engine::Texture* hotDogTexture() { return item("m_hotDog")->getTexture(); }
    // The checks compare texture pointers, so the same picture has to give the same texture object
    // here and in the sprite.
    engine::Texture* picture(const char* name) { return textureOf(std::string(kMaking) + name); }
};

// The checks fall at about 1.9, 2.05, 2.3, 2.5, 6.35, 6.6, 7.95, 8.05 and 8.55 s after the drop,
// in pairs around each change. A changed duration in the stand shifts all the later ones.
TEST_F(HotDogStandTest, AHotDogLeftOnTheGrillIsDoneHopsBurnsExplodesAndComesBackRaw) {
    ASSERT_TRUE(start(1, Config{}));
    QvBaseSprite* hotDog = item("m_hotDog");
    EXPECT_FLOAT_EQ(stand().getGrillTime(), 2);
    EXPECT_FLOAT_EQ(stand().getBurnTime(), 4);
    drag(kHotDog, kGrill);
    EXPECT_EQ(hotDog->getPosition(), kGrill);
    EXPECT_FALSE(hotDog->getEnabled()) << "grilling";
    run(1.9f);
    EXPECT_EQ(hotDogTexture(), picture("hotDogNotReady.png"));
    run(0.15f);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage1.png")) << "done at 2 s";
    EXPECT_TRUE(maker().isHotDogReady());
    run(0.25f);
    EXPECT_GT(hotDog->getPosition().y, kGrill.y + 50) << "the hop";
    run(0.2f);
    EXPECT_EQ(hotDog->getPosition(), kGrill);
    EXPECT_TRUE(hotDog->getEnabled()) << "back down at 2.5 s";
    // The 4 s of burning count from the landing at 2.5 s and not from being done at 2 s, so the
    // hot dog is still good at 6.35 s.
    run(3.85f);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage1.png"));
    run(0.25f);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage2.png")) << "burnt at 6.5 s";
    EXPECT_FALSE(hotDog->getEnabled());
    // Burnt, it stays on the grill for 1.5 s more, from 6.5 to 8 s, and can't be picked up in that
    // time.
    run(1.35f);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage2.png"));
    run(0.1f);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage3.png")) << "exploded at 8 s";
    EXPECT_EQ(effectsOf("poof.mp3"), 1u);
    run(0.5f);
    EXPECT_EQ(hotDogTexture(), picture("hotDogNotReady.png")) << "raw again at 8.5 s";
    EXPECT_EQ(hotDog->getPosition(), kHotDog);
    // The base position is checked too: if the grill had stayed the base, the next refused drag
    // would send the raw hot dog there.
    EXPECT_EQ(hotDog->getBasePosition(), kHotDog);
    EXPECT_TRUE(hotDog->getEnabled());
    EXPECT_FALSE(maker().isHotDogOnGrill());
    EXPECT_FALSE(maker().isHotDogReady());
}

TEST_F(HotDogStandTest, APickedDoneHotDogStopsBurningUntilItIsBackOnTheGrill) {
    ASSERT_TRUE(start(1, Config{}));
    grillHotDog();
    touch(engine::TouchPhase::Began, kGrill);
    touch(engine::TouchPhase::Moved, engine::Point{300, 150});
    // Twice the 4 s of burning, so a clock that merely ran on in the hand would show.
    run(8);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage1.png")) << "still done in the hand";
    touch(engine::TouchPhase::Moved, kGrill);
    touch(engine::TouchPhase::Ended, kGrill);
    // The whole 4 s start afresh on return: still done after 3.9 s, burnt after 4.1 s. Time spent
    // on the grill before the pick doesn't count.
    run(3.9f);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage1.png"));
    run(0.2f);
    EXPECT_EQ(hotDogTexture(), picture("HD_stage2.png")) << "burning again for 4 s";
}

TEST_F(HotDogStandTest, ABareDoneHotDogSuitsAPlainOrderOnly) {
    struct Case {
        std::vector<std::string> ordered;
        bool taken;
    };
    for (const Case& c : {Case{{"bun", "hotdog"}, true}, Case{{"bun", "hotdog", "ketchup"}, false}}) {
        Config config;
        // The ordered drink keeps the order open after the dish is taken, so the customer is still
        // there to be asked what remains.
        config.requests = {{{"mainDish", c.ordered}, {"drink", {"redSoda"}}}};
        ASSERT_TRUE(start(1, config));
        ASSERT_TRUE(waitForCustomer());
        grillHotDog();
        drag(kGrill, kCustomer0);
        EXPECT_EQ(customerAt(0)->getRemainingOrder().count("mainDish"), c.taken ? 0u : 1u) << c.ordered.size();
        run(0.35f);
        EXPECT_EQ(item("m_hotDog")->getPosition(), c.taken ? kHotDog : kGrill) << "reset, or back on the grill";
        EXPECT_EQ(hotDogTexture(), picture(c.taken ? "hotDogNotReady.png" : "HD_stage1.png"));
        // Each case has a sound of its own, so a count of 1 holds in both although the level is
        // started twice.
        EXPECT_EQ(effectsOf(c.taken ? "success.mp3" : "failure.mp3"), 1u);
        if (c.taken) {
            EXPECT_FALSE(stand().isHotDogServedAlone());
        }
        // Takes the first level off the scene before the next case starts another.
        endLevel();
    }
}

TEST_F(HotDogStandTest, ADressedBunIsTheDishItsDressingsMake) {
    Config config;
    config.requests = {{{"mainDish", {"bun", "hotdog", "mustard"}}}};
    // With this off, a bottle works only on a bun that already holds a hot dog, which the first
    // drag below shows.
    config.allowDressingOnEmpty = "false";
    ASSERT_TRUE(start(1, config));
    ASSERT_TRUE(waitForCustomer());
    drag(kMustard, kBun);
    EXPECT_TRUE(maker().getDressings().empty()) << "no dressing on an empty bun";
    EXPECT_FALSE(stand().outlet("m_mustardDressing")->isVisible());
    // Longer than the bottle's way home, after which it must stand upright and be ready to use
    // again.
    run(0.35f);
    EXPECT_TRUE(item("m_mustardBottle")->getEnabled());
    EXPECT_EQ(item("m_mustardBottle")->getRotation(), 0);
    EXPECT_EQ(item("m_mustardBottle")->getPosition(), kMustard);
    fillBun();
    EXPECT_FALSE(maker().isBunEmpty());
    EXPECT_EQ(item("m_bun")->getTexture(), picture("bunFull.png"));
    EXPECT_EQ(item("m_hotDog")->getPosition(), kHotDog) << "a new raw hot dog";
    // The same bottle twice: the dressings are a set, so the second squeeze adds nothing and makes
    // no sound.
    drag(kMustard, kBun);
    run(0.35f);
    drag(kMustard, kBun);
    run(0.35f);
    EXPECT_EQ(maker().getDressings(), (std::set<std::string>{"mustard"}));
    EXPECT_TRUE(stand().outlet("m_mustardDressing")->isVisible());
    EXPECT_EQ(effectsOf("squeez_bottle.mp3"), 1u) << "added once";
    drag(kBun, kCustomer0);
    // The payment is cut to a whole number: 6.6 pays 6.
    EXPECT_EQ(controller().getMoney(), 6) << "bun, hot dog and mustard: 6 by a happy customer (6.6)";
    run(0.3f);
    EXPECT_TRUE(maker().isBunEmpty());
    EXPECT_FALSE(stand().outlet("m_mustardDressing")->isVisible());
    EXPECT_EQ(item("m_bun")->getTexture(), picture("emptyBunOpen.png"));
    EXPECT_EQ(item("m_bun")->getPosition(), kBun);
}

TEST_F(HotDogStandTest, TheTrashTakesABunOutsideTheTutorial) {
    ASSERT_TRUE(start(1, Config{}));
    fillBun();
    drag(kBun, kTrash);
    EXPECT_EQ(effectsOf("trash.mp3"), 1u);
    EXPECT_TRUE(maker().isBunEmpty());
    // The bun counts as empty at once, but its picture needs time to get back to full size and to
    // its place. An empty bun can't be dragged, so it ends disabled.
    run(0.6f);
    EXPECT_EQ(item("m_bun")->getPosition(), kBun);
    EXPECT_EQ(item("m_bun")->getScale(), 1);
    EXPECT_FALSE(item("m_bun")->getEnabled());
}

// Goes through the steps in order: 0 until the hot dog is on the grill, 1 while it grills, 2 until
// it is in the bun, 3 until the bun is served, 4 until the drink is. Between them it tries moves
// that are not yet allowed and expects no effect.
TEST_F(HotDogStandTest, TheHelpShowsEachStepAndHoldsTheBottlesBack) {
    ASSERT_TRUE(start(1, Config{}, {{"showTutorial", "1"}}));
    EXPECT_TRUE(controller().isShowingTutorial());
    run(1.1f);
    EXPECT_EQ(stand().getHelpStep(), 0);
    EXPECT_TRUE(item("m_helpHand")->isVisible()) << "from the hot dog to the grill";
    ASSERT_TRUE(waitForCustomer());
    drag(kKetchup, kBun);
    EXPECT_EQ(item("m_ketchupBottle")->getRotation(), 0) << "no bottle during the help";
    drag(kRedDrink, kCustomer0);
    EXPECT_EQ(customerAt(0)->getRemainingOrder().count("drink"), 1u) << "nor a drink yet";
    drag(kHotDog, kGrill);
    EXPECT_EQ(stand().getHelpStep(), 1);
    // Covers the 2 s of grilling and the half second of the hop, after which the hot dog can be
    // taken.
    run(2.6f);
    EXPECT_EQ(stand().getHelpStep(), 2);
    drag(kGrill, kBun);
    EXPECT_EQ(stand().getHelpStep(), 3);
    EXPECT_FALSE(item("m_hotDog")->getEnabled()) << "the bun goes first";
    drag(kBun, kTrash);
    EXPECT_EQ(effectsOf("trash.mp3"), 0u) << "handed over, not thrown away";
    EXPECT_FALSE(maker().isBunEmpty());
    run(0.35f);
    EXPECT_EQ(item("m_bun")->getPosition(), kBun);
    drag(kBun, kCustomer0);
    EXPECT_EQ(stand().getHelpStep(), 4);
    drag(kKetchup, kBun);
    EXPECT_EQ(item("m_ketchupBottle")->getRotation(), 0) << "still no bottle";
    run(0.3f);
    drag(kRedDrink, kCustomer0);
    EXPECT_EQ(stand().getHelpStep(), HotDogServingView::kHelpFinished);
    EXPECT_TRUE(item("m_hotDog")->getEnabled());
    run(0.3f);
    // A touch alone is enough to show that the bottle can be picked up again. It is ended below so
    // that no drag is left open.
    touch(engine::TouchPhase::Began, kKetchup);
    EXPECT_EQ(stand().getDraggedSprite(), item("m_ketchupBottle")) << "bottles after the second dish";
    touch(engine::TouchPhase::Ended, kKetchup);
    run(1.1f);
    EXPECT_FALSE(item("m_helpHand")->isVisible());
}

TEST_F(HotDogStandTest, ADrinkPickedOverABottleLeavesTheBottleAsItWas) {
    ASSERT_TRUE(start(1, Config{}));
    // Puts the drink exactly over the bottle, so one touch meets both and only one may answer.
    item("m_redDrink")->setPosition(kKetchup);
    touch(engine::TouchPhase::Began, kKetchup);
    EXPECT_EQ(stand().getDraggedSprite(), item("m_redDrink"));
    run(0.3f);
    EXPECT_EQ(item("m_ketchupBottle")->getRotation(), 0);
    EXPECT_TRUE(item("m_ketchupBottle")->getEnabled());
    touch(engine::TouchPhase::Ended, kKetchup);
}

TEST_F(HotDogStandTest, TheLevelNamesTheItemsItShows) {
    struct Case {
        std::map<std::string, std::string> maker;
        bool red, green, ketchup;
    };
    // A key that is missing leaves its item as the layout has it, while "0" hides it. The yellow
    // drink is named in neither case and must stay visible in both.
    const Case cases[] = {
        {{{"redSoda", "1"}}, true, true, true}, // the others as laid out
        {{{"redSoda", "0"}, {"greenSoda", "1"}, {"ketchup", "0"}}, false, true, false},
    };
    for (const Case& c : cases) {
        Config config;
        // Entry 0 is level 1, the level started below.
        config.levels[0].maker = c.maker;
        ASSERT_TRUE(start(1, config));
        const std::pair<const char*, bool> shown[] = {
            {"m_redDrink", c.red}, {"m_greenDrink", c.green}, {"m_ketchupBottle", c.ketchup}};
        for (const auto& [outlet, on] : shown) {
            EXPECT_EQ(item(outlet)->isVisible(), on) << outlet;
            EXPECT_EQ(item(outlet)->getEnabled(), on) << outlet;
        }
        EXPECT_TRUE(item("m_yellowDrink")->isVisible());
        EXPECT_FLOAT_EQ(stand().getGrillTime(), 2) << "no grill time: 2 s";
        endLevel();
    }
}

} // namespace
