/*
 * Launches flying rewards from icon templates and follows them through delay, hop, landing, touch,
 * flight and arrival, using simulated frames for time. What a reward did is read from four
 * records: notification posts, sound calls made to the Java side, influence ids applied to the
 * model, and alerts. The static set m_influenceSprites shows which rewards still exist. With the
 * default delay a full-size reward is hidden for about 1 s, has landed by 2.2 s and, once
 * collected, needs about 0.4 s to reach its icon; the run lengths below are chosen around these
 * moments.
 */
#include "PetNodesTest.h"

#include "framework/sprites/NQSprite.h"
#include "screens/nodes/InfluenceSprite.h"

#include <engine/LabelBMFont.h>
#include <engine/ParticleSystem.h>

#include <algorithm>
#include <cmath>

namespace petnodes {
namespace {

class Influence : public PetNodesTest {
protected:
    // The base set-up must run first, because it resets the engine and creates the scene that
    // openScreen adds to. Listening starts before any reward exists, and the call record is
    // cleared last so that sounds() sees only what the test itself causes.
    void SetUp() override {
        PetNodesTest::SetUp();
        screen = openScreen("influence.ccbi");
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(m_header, nullptr);
        posts.listen({"logAnalyticsEvent", "xpInfluenceArived", "HungerInfluenceArived"});
        javatest::clearCalls();
    }
    void bindOutlets(PetNodesScreen& s) override {
        s.addOutlet("m_header", &m_header);
        s.addOutlet("m_xpIcon", &m_xpIcon);
        s.addOutlet("m_bareIcon", &m_bareIcon);
        s.addOutlet("m_brokenIcon", &m_brokenIcon);
        s.addOutlet("m_departure", &m_departure);
        s.addOutlet("m_landing", &m_landing);
        s.addOutlet("m_smallLanding", &m_smallLanding);
        s.addOutlet("m_sliver", &m_sliver);
    }

    // A reward as the pet screen launches one: in the header at z 3000,
    // observing the screen's touches.
    InfluenceSprite* launch(int id, const std::string& influencee, int value, int size, NQSprite* icon = nullptr,
                            engine::Node* landing = nullptr, float delay = 1.0f) {
        InfluenceSprite* sprite = InfluenceSprite::create(icon != nullptr ? icon : m_xpIcon, m_departure,
                                                          landing != nullptr ? landing : m_landing, id, influencee,
                                                          value, size, m_header, delay);
        // create gives null for an unusable template, and such a result must reach neither the
        // header nor the touch observers.
        if (sprite == nullptr) return nullptr;
        m_header->addChild(sprite, 3000);
        // Without this registration taps sent to the view would not be passed on to the reward.
        screen->registerNodeTouchObserver(sprite);
        return sprite;
    }
    // A reward that has hopped and landed.
    InfluenceSprite* landed(int id, const std::string& influencee = "xp", int value = 5) {
        // Size 3 is full scale, and 2.2 s covers the 1 s delay and the hop. A null reward throws
        // because ASSERT macros cannot be used in a function that returns a value; the exception
        // fails the test.
        InfluenceSprite* sprite = launch(id, influencee, value, 3);
        if (sprite == nullptr) throw std::logic_error("no reward");
        run(2.2f);
        EXPECT_TRUE(sprite->isLanded());
        return sprite;
    }
    // Header and root view sit at the origin: the header's space is the world's.
    static void tapOn(InfluenceSprite* sprite) { tap(sprite->getPosition()); }

    static std::vector<std::string> sounds() {
        std::vector<std::string> files;
        // Reads the record of Java calls and returns the file names in playing order. It also
        // checks that each effect was played with the same fixed arguments, so a changed argument
        // fails in whichever test asks for the sounds.
        for (const auto& call : javatest::callsTo("EngineSound", "playEffectWithPitch")) {
            files.push_back(call.args.at(0));
            EXPECT_EQ(call.args, (std::vector<std::string>{call.args.at(0), "1.0", "0.0", "1.0", "1", "-1"}));
        }
        return files;
    }
    static void expectNear(const engine::Point& actual, const engine::Point& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f);
        EXPECT_NEAR(actual.y, expected.y, 0.01f);
    }
    // Compares only the pointer and never follows it, so it may be asked about a reward that has
    // already been destroyed.
    static bool isLive(InfluenceSprite* sprite) { return InfluenceSprite::m_influenceSprites.count(sprite) != 0; }

    PetNodesScreen* screen = nullptr;
    Recorder posts;
    engine::Node* m_header = nullptr;
    NQSprite* m_xpIcon = nullptr;
    NQSprite* m_bareIcon = nullptr;
    NQSprite* m_brokenIcon = nullptr;
    engine::Node* m_departure = nullptr;
    engine::Node* m_landing = nullptr;
    engine::Node* m_smallLanding = nullptr;
    engine::Node* m_sliver = nullptr;
};

TEST_F(Influence, ARewardHopsOutWaitsAndFliesToItsIconWhenTouched) {
    InfluenceSprite* reward = launch(11, "xp", 5, 3);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getPosition(), engine::Point(100, 100));    // the departure node
    EXPECT_EQ(reward->getTargetPoint(), engine::Point(900, 700)); // the icon's anchor
    EXPECT_TRUE(m_landing->boundingBox().containsPoint(reward->getLandingPoint()));
    EXPECT_TRUE(isLive(reward));

    // Still inside the 1 s delay: nothing may be seen or heard until the hop starts, and the pop
    // sound belongs to that start.
    run(0.9f);
    EXPECT_FALSE(reward->isVisible());
    EXPECT_TRUE(sounds().empty());
    run(0.3f);
    EXPECT_TRUE(reward->isVisible());
    EXPECT_EQ(sounds(), std::vector<std::string>{"pop.mp3"});

    // Mid-hop a touch does nothing.
    tapOn(reward);
    EXPECT_FALSE(reward->isCollected());
    EXPECT_TRUE(posts.analytics().empty());

    run(1.0f);
    ASSERT_TRUE(reward->isLanded());
    expectNear(reward->getPosition(), reward->getLandingPoint());
    EXPECT_FLOAT_EQ(reward->getScaleX(), 10);

    tapOn(reward);
    EXPECT_TRUE(reward->isCollected());
    // One tap posts both events, in this order. The second tap below must add none, or a reward
    // could be counted twice.
    EXPECT_EQ(posts.analytics(), (std::vector<std::string>{"Influence_Clicked", "Influence_Collected"}));
    EXPECT_EQ(posts.posts.front().texts.at("Influencee_ID"), "xp");
    tapOn(reward);
    EXPECT_EQ(posts.analytics().size(), 2u);
    EXPECT_NE(NQLayer::getFirstChildOfType<engine::ParticleSystem>(reward), nullptr);

    // 0.3 s is short of the 0.4 s flight and 0.45 s is just past it, so the two checks bracket the
    // arrival. The model is paid on arrival, not on the tap.
    run(0.3f);
    EXPECT_TRUE(model.applied.empty());
    run(0.15f);
    EXPECT_EQ(posts.names().back(), "xpInfluenceArived");
    EXPECT_EQ(posts.posts.back().texts.at("notificationId"), "xpInfluenceArived");
    EXPECT_EQ(model.applied, std::vector<int>{11});
    expectNear(reward->getPosition(), engine::Point(900, 700));
    EXPECT_FALSE(reward->isVisible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"pop.mp3", "hum.mp3"}));

    // The reward stays in the header for some seconds after arriving. Its removal is checked
    // first, and its absence from the static set only after one more frame.
    run(5.1f);
    EXPECT_EQ(NQLayer::getFirstChildOfType<InfluenceSprite>(m_header), nullptr);
    frame();
    EXPECT_FALSE(isLive(reward));
    EXPECT_EQ(model.applied, std::vector<int>{11});
}

TEST_F(Influence, TheSizeTypeScalesTheTemplate) {
    // The factor multiplies the template's own scale of 10, so size 1 gives 5 and size 2 gives
    // 7.5. A size outside the known ones, here 7, counts as full.
    const std::vector<std::pair<int, float>> cases = {{0, 0.0f}, {1, 0.5f}, {2, 0.75f}, {3, 1.0f}, {7, 1.0f}};
    for (const auto& [size, factor] : cases) {
        InfluenceSprite* reward =
            InfluenceSprite::create(m_xpIcon, m_departure, m_landing, 1, "xp", 5, size, m_header, 1.0f);
        ASSERT_NE(reward, nullptr) << size;
        EXPECT_FLOAT_EQ(reward->getScaleX(), 10 * factor) << size;
        EXPECT_FLOAT_EQ(reward->getScaleY(), 10 * factor) << size;
    }
}

TEST_F(Influence, AnInvisibleRewardFliesAtOnceUnseenAndSilent) {
    InfluenceSprite* reward = launch(4, "xp", 5, 0);
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->isCollected());
    // Size 0 skips delay, hop and waiting: the flight starts at launch, so the arrival falls
    // between 0.35 and 0.45 s.
    run(0.35f);
    // The list may be empty at this point, so that is tested before back() is used.
    EXPECT_TRUE(posts.names().empty() || posts.names().back() != "xpInfluenceArived");
    run(0.1f);
    EXPECT_EQ(posts.names().back(), "xpInfluenceArived");
    EXPECT_EQ(model.applied, std::vector<int>{4});
    EXPECT_FALSE(reward->isVisible());
    EXPECT_EQ(reward->getLabel(), nullptr);
    EXPECT_EQ(NQLayer::getFirstChildOfType<engine::ParticleSystem>(reward), nullptr);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Influence, TheCollectedRewardShowsARisingLabel) {
    InfluenceSprite* reward = landed(3);
    // Taken before the tap, because the reward leaves this spot while the label rises from it.
    const engine::Point from = reward->getPosition();
    tapOn(reward);
    engine::LabelBMFont* label = reward->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "+5 XP");
    EXPECT_EQ(label->getParent(), m_header);
    // One above the reward's 3000, so the label is drawn over it.
    EXPECT_EQ(label->getZOrder(), 3001);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 128, 0));
    EXPECT_EQ(label->getPosition(), from);
    run(1.0f);
    EXPECT_TRUE(label->isVisible());
    // After 1 s the label has risen 100 points straight up and its scale is 1.5 * 1.2 = 1.8.
    EXPECT_NEAR(label->getPosition().y, from.y + 100, 0.5f);
    EXPECT_NEAR(label->getPosition().x, from.x, 0.01f);
    EXPECT_NEAR(label->getScaleX(), 1.5f * 1.2f, 0.01f);
}

TEST_F(Influence, TouchesAreIgnoredWhileTheFlagIsSet) {
    InfluenceSprite* reward = landed(8);
    // The flag is static and so shared by all rewards; it has to be cleared again, or later taps
    // in this process would be ignored too.
    InfluenceSprite::m_ignoreTouch = true;
    tapOn(reward);
    EXPECT_FALSE(reward->isCollected());
    InfluenceSprite::m_ignoreTouch = false;
    tapOn(reward);
    EXPECT_TRUE(reward->isCollected());
}

TEST_F(Influence, ARoomChangeSweepsEveryWaitingRewardWithinAShortStagger) {
    // Told apart by their influencee; each arrival comes 0.4 s after its start.
    std::vector<InfluenceSprite*> rewards = {launch(1, "xp", 1, 3), launch(2, "Hunger", 1, 3),
                                             launch(3, "currency", 1, 3)};
    // The set-up listens for the xp and Hunger arrivals only, so the third name has to be added
    // before the sweep.
    posts.listen({"currencyInfluenceArived"});
    run(2.2f);
    NQS::NotificationCenter::m_sharedInstance.postNotification("locationChanged");
    std::map<std::string, float> arrivals;
    float time = 0;
    while (time < 2.0f && arrivals.size() < 3) {
        // Steps of 0.01 s fix each arrival to within one step, which the 0.015 s tolerance below
        // allows for. The clock starts at the post, and only the first sighting of a name is
        // stored.
        frame(0.01f);
        time += 0.01f;
        for (const std::string& name : posts.names()) {
            if (name.find("InfluenceArived") != std::string::npos && arrivals.count(name) == 0) arrivals[name] = time;
        }
    }
    ASSERT_EQ(arrivals.size(), 3u);
    for (const auto& [name, at] : arrivals) {
        // A start at 0.5, 0.6 or 0.7 s means an arrival at about 0.9, 1.0 or 1.1 s. Which reward
        // gets which start is left open, so the ids are sorted before they are compared.
        const float start = at - 0.4f;
        const bool staggered =
            std::fabs(start - 0.5f) < 0.015f || std::fabs(start - 0.6f) < 0.015f || std::fabs(start - 0.7f) < 0.015f;
        EXPECT_TRUE(staggered) << name << " started after " << start << " s";
    }
    std::vector<int> applied = model.applied;
    std::sort(applied.begin(), applied.end());
    EXPECT_EQ(applied, (std::vector<int>{1, 2, 3}));
    for (InfluenceSprite* reward : rewards) EXPECT_NE(reward->getLabel(), nullptr);
}

TEST_F(Influence, LandingPointsKeepTheirDistance) {
    // Half-size (20 wide) and full-size (40 wide) rewards: two keep the
    // larger of their widths between them.
    std::vector<InfluenceSprite*> rewards;
    // Even ids are half size and odd ids full size, so the pairs cover both widths: rewards 0 and
    // 2 need a gap of 20, rewards 0 and 1 a gap of 40.
    for (int id = 0; id < 6; ++id) rewards.push_back(launch(id, "xp", 1, id % 2 == 0 ? 1 : 3));
    for (std::size_t a = 0; a < rewards.size(); ++a) {
        EXPECT_TRUE(m_landing->boundingBox().containsPoint(rewards[a]->getLandingPoint()));
        for (std::size_t b = a + 1; b < rewards.size(); ++b) {
            const float width = std::max(rewards[a]->boundingBox().size.width, rewards[b]->boundingBox().size.width);
            const engine::Point gap = rewards[a]->getLandingPoint() - rewards[b]->getLandingPoint();
            EXPECT_GE(gap.length(), width) << a << " and " << b;
        }
    }
    EXPECT_FLOAT_EQ(rewards[0]->boundingBox().size.width, 20);
    EXPECT_FLOAT_EQ(rewards[1]->boundingBox().size.width, 40);
}

TEST_F(Influence, ACrowdedAreaKeepsTheLastDrawAndASliverGivesItsEdge) {
    // In a 10 x 10 area every point is closer than 40 to the first reward:
    // the second keeps its 499th draw.
    srand48(5);
    // The first reward has no neighbour, so its first draw is accepted and uses exactly two random
    // numbers, x and then y.
    InfluenceSprite* first = InfluenceSprite::create(m_xpIcon, m_departure, m_smallLanding, 1, "xp", 1, 3, m_header, 1);
    InfluenceSprite* second =
        InfluenceSprite::create(m_xpIcon, m_departure, m_smallLanding, 2, "xp", 1, 3, m_header, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Replays the same sequence: reseed, skip the first reward's two numbers, then repeat the 499
    // pairs of the second. This holds only while create draws x before y and takes no other random
    // numbers.
    srand48(5);
    lrand48();
    lrand48();
    engine::Point last;
    for (int draw = 0; draw < 499; ++draw) {
        const float x = 600.0f + static_cast<float>(lrand48() % 10);
        const float y = 50.0f + static_cast<float>(lrand48() % 10);
        last = engine::Point(x, y);
    }
    EXPECT_EQ(second->getLandingPoint(), last);
    // Whole-number offsets of 0 to 9 put two points at most about 12.7 apart, so no draw could
    // ever meet the distance of 40.
    EXPECT_LT((second->getLandingPoint() - first->getLandingPoint()).length(), 40.0f);

    InfluenceSprite* edge = InfluenceSprite::create(m_xpIcon, m_departure, m_sliver, 3, "xp", 1, 3, m_header, 1);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->getLandingPoint(), engine::Point(50, 60));
}

TEST_F(Influence, EachMissingOrUnknownFileOfTheTemplateIsOneAlert) {
    // Alerts are recorded as title, colon and message and compared as whole strings, so this must
    // match the reported text exactly.
    const std::string prefix = "ERROR in InfluenceSprtie: Influence Sprite must have a valid property - ";
    ASSERT_NE(launch(1, "xp", 5, 3, m_bareIcon), nullptr);
    // A missing property is reported but does not stop the reward from being made; the same holds
    // for the unknown files below.
    EXPECT_EQ(alerts,
              (std::vector<std::string>{prefix + "missing property flySound", prefix + "missing property collectSound",
                                        prefix + "missing property particle"}));
    alerts.clear();
    InfluenceSprite* broken = launch(2, "xp", 5, 3, m_brokenIcon);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(alerts, (std::vector<std::string>{prefix + "invalid file name (missing.mp3) in property (flySound)",
                                                prefix + "invalid file name () in property (collectSound)",
                                                prefix + "invalid file name (nothing.plist) in property (particle)"}));
    EXPECT_TRUE(broken->getFlySound().empty());
    // Its own timeline plays in place of the wobble.
    EXPECT_FALSE(broken->hasIdleWobble());
    // The screen records timelines instead of running them. The single entry also shows that the
    // first reward, whose template names no timeline, asked for none.
    ASSERT_EQ(screen->animations.size(), 1u);
    EXPECT_EQ(screen->animations[0], std::make_pair(std::string("rewardDance"), static_cast<engine::Node*>(broken)));

    // Silent, without particles or label, it still pays.
    run(2.2f);
    tapOn(broken);
    run(0.5f);
    EXPECT_EQ(model.applied, std::vector<int>{2});
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(broken->getLabel(), nullptr);
    EXPECT_EQ(NQLayer::getFirstChildOfType<engine::ParticleSystem>(broken), nullptr);
}

TEST_F(Influence, ANeedsRewardAnnouncesItsNeed) {
    InfluenceSprite* reward = launch(6, "Hunger", 3, 2);
    // collect is called directly while the reward is still waiting to hop, so neither a landing
    // nor a tap is needed. The posted name is built from the influencee, here Hunger.
    reward->collect(0, true);
    run(0.45f);
    EXPECT_EQ(posts.names().back(), "HungerInfluenceArived");
    EXPECT_EQ(model.applied, std::vector<int>{6});
}

TEST_F(Influence, WithoutApplyOnArrivalNothingReachesTheModel) {
    InfluenceSprite* flown = launch(1, "xp", 5, 3);
    // Covers both ways a reward can normally pay: one arrives, the other is still waiting when its
    // screen goes. The arrival is posted all the same; only the model is left out.
    flown->setApplyOnArrival(false);
    flown->collect(0, true);
    InfluenceSprite* waiting = launch(2, "xp", 5, 3);
    waiting->setApplyOnArrival(false);
    run(0.5f);
    EXPECT_EQ(posts.names().back(), "xpInfluenceArived");
    m_scene->removeAllChildren();
    run(0.1f);
    EXPECT_TRUE(model.applied.empty());
}

TEST_F(Influence, RewardsLeftOnALeavingScreenAreAppliedOnce) {
    landed(1);
    landed(2);
    InfluenceSprite* flying = landed(3);
    tapOn(flying);
    // Half of the 0.4 s flight, so this reward is collected but not yet paid when the screen is
    // removed.
    run(0.2f); // still on its way
    EXPECT_TRUE(model.applied.empty());
    m_scene->removeAllChildren();
    run(0.1f);
    std::vector<int> applied = model.applied;
    // The order in which the leftover rewards pay is not part of the check.
    std::sort(applied.begin(), applied.end());
    EXPECT_EQ(applied, (std::vector<int>{1, 2, 3}));
    // Long enough for any flight or delayed removal to have finished, so a second payment would
    // show up in the count.
    run(6.0f);
    EXPECT_EQ(model.applied.size(), 3u);
    EXPECT_TRUE(InfluenceSprite::m_influenceSprites.empty());
}

TEST_F(Influence, AnUnusableTemplateMakesNoReward) {
    NQSprite* blank = NQSprite::create();
    ASSERT_NE(blank, nullptr);
    // Makes sure that the missing texture is what the first refusal is about.
    ASSERT_EQ(blank->getTexture(), nullptr);
    EXPECT_EQ(InfluenceSprite::create(blank, m_departure, m_landing, 1, "xp", 5, 3, m_header, 1), nullptr);
    EXPECT_EQ(InfluenceSprite::create(m_xpIcon, m_departure, nullptr, 1, "xp", 5, 3, m_header, 1), nullptr);
    // A refused reward must leave no entry behind in the static set, since later rewards use the
    // same set.
    EXPECT_TRUE(InfluenceSprite::m_influenceSprites.empty());
}

} // namespace
} // namespace petnodes
