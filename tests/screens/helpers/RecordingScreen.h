// Fixture of the screen helpers' tests: a running scene showing a
// RecordingScreen, a pet screen behind MoplinViewControllerInterface that
// records every call its helpers make ("increaseCurrency 1200",
// "goToPlayGround"...), forwards its posts to the system's notification
// centre and records them with their payload's texts; a pet model whose
// answers the tests set (HelperModel); the Java side serving this folder's
// fixtures; alerts and broken invariants captured.
#pragma once

#include "RunningScene.h"
#include "../../framework/FakeGameCharacter.h"
#include "AlertCapture.h"
#include "JvmHarness.h"
#include "SourcePath.h"
#include "core/log/qvLog.h"
#include "core/time/TimeSource.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/sprites/NQSprite.h"
#include "framework/view/NQLayer.h"
#include "framework/view/NQNode.h"
#include "framework/view/NQViewController.h"
#include "nqs/notification/NotificationCenter.h"
#include "screens/base/MoplinViewControllerInterface.h"

#include <android/log_sink.h>
#include <engine/Array.h>
#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace helperstest {

using Names = std::vector<std::string>;

// One recorded notification. Payload values that are not strings are left out of texts, so a
// missing key here may still have been in the payload.
struct Post {
    std::string name;
    std::map<std::string, std::string> texts; // the payload's strings
};

class RecordingScreen : public NQViewController, public MoplinViewControllerInterface {
public:
    // Binds the node names used in the layout file to the two fields. It has to happen before
    // initWithCcbNamed loads the layout, which is why it sits in the constructor.
    RecordingScreen() {
        addOutlet("m_dialogs", &m_dialogs);
        addOutlet("m_camera", &m_camera);
    }
    std::string getLocationName() const override { return location; }
    bool isBackgroundMusicOff() const override { return true; }

    // The interface ---------------------------------------------------------------
    engine::Layer* loadDialogLayer(const std::string& file) override {
        // Recorded before the load, so the request shows in calls even when no layer comes back.
        calls.push_back("loadDialogLayer " + file);
        return tryLoadLayer(m_dialogs, file, 0, false, false);
    }
    void setClosingDialog(NQSubLayer* dialog) override {
        // A null dialog and a dialog without a "dialogId" are both recorded as "setClosingDialog
        // null"; a test cannot tell them apart by the record.
        engine::String* id = dialog != nullptr ? dialog->getCCStringProperty("dialogId") : nullptr;
        calls.push_back("setClosingDialog " + (id != nullptr ? id->text() : std::string("null")));
    }
    void increaseCurrency(int amount) override { calls.push_back("increaseCurrency " + std::to_string(amount)); }
    void goToPlayGround() override { calls.push_back("goToPlayGround"); }
    // An id that was not set reads as 0, and the lookup also adds it to scores.
    int getScoreValue(const std::string& scoreId) override { return scores[scoreId]; }
    void setScoreValue(const std::string& scoreId, int value) override { scores[scoreId] = value; }
    void activateTouchBlocker() override {
        // Holds the last state, not a depth: one deactivation undoes any number of activations.
        // The calls list keeps the full sequence.
        blocked = true;
        calls.push_back("activateTouchBlocker");
    }
    void deactivateTouchBlocker() override {
        blocked = false;
        calls.push_back("deactivateTouchBlocker");
    }
    void postNotification(const std::string& name, engine::Dictionary* payload) override {
        // Works on a copy, because the "notificationId" added below must not turn up in the
        // caller's dictionary. A null payload becomes an empty dictionary, so observers of these
        // posts receive one in either case.
        engine::Dictionary* copy =
            payload != nullptr ? engine::Dictionary::createWithDictionary(payload) : engine::Dictionary::create();
        copy->setObject(engine::String::create(name), "notificationId");
        Post post{name, {}};
        for (const auto& [key, value] : copy->entries()) {
            if (auto* text = dynamic_cast<engine::String*>(value)) post.texts[key] = text->text();
        }
        // Recorded before it is forwarded: observers run inside postNotification, and what they
        // post in answer then comes after this entry, in the order the posts were made.
        posts.push_back(post);
        NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(copy));
    }
    float getIdleTime() const override { return idleTime; }
    bool isCurrencyAvailable() const override { return currencyAvailable; }
    void updateCurrency() override { calls.push_back("updateCurrency"); }
    std::string getCurrentLocation() const override { return location; }
    bool runAnimation(const std::string& name, engine::Node* node = nullptr, bool flag = false) override {
        // Records the name alone, without node or flag, then really plays the animation and hands
        // its result to the helper.
        calls.push_back("runAnimation " + name);
        return NQViewController::runAnimation(name, node, flag);
    }
    void pauseCocos() override { calls.push_back("pauseCocos"); }
    void resumeCocos() override { calls.push_back("resumeCocos"); }
    void updateRewardedAdsLabel() override { calls.push_back("updateRewardedAdsLabel"); }
    void updateRewardedAdsButton(bool adReady) override {
        calls.push_back(std::string("updateRewardedAdsButton ") + (adReady ? "true" : "false"));
    }
    void showBabyWants(const std::string& wantId, bool inDialog) override {
        calls.push_back("showBabyWants " + wantId + (inDialog ? " dialog" : ""));
    }
    // Ignores its argument; the test decides the answer through wantedNeed.
    std::string selectNeedForWants(bool) override { return wantedNeed; }
    float getBabyWantsPeriod(const std::string& periodId) const override {
        // An unknown period gives 0. It uses find because the method is const and operator[] would
        // insert the missing key.
        auto found = periods.find(periodId);
        return found != periods.end() ? found->second : 0;
    }
    void takePhoto() override { calls.push_back("takePhoto"); }
    void takePhotoDidFinish() override { calls.push_back("takePhotoDidFinish"); }
    void launchLevelUpDialog(engine::Array* items) override {
        // Joins the items' names with commas and puts "?" for an item that is no dictionary or has
        // no "name": a soap and a nameless item give "launchLevelUpDialog soap,?". An empty array
        // leaves the trailing space, and items must not be null.
        std::string names;
        for (std::size_t i = 0; i < items->count(); ++i) {
            auto* item = dynamic_cast<engine::Dictionary*>(items->objectAtIndex(i));
            names += (i ? "," : "") + (item && item->valueForKey("name") ? item->valueForKey("name")->text() : "?");
        }
        calls.push_back("launchLevelUpDialog " + names);
    }

    // What the tests read ---------------------------------------------------------
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    // Compares whole entries, arguments included: after "increaseCurrency 1200", counting
    // "increaseCurrency" gives 0.
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    Names postNames() const {
        Names out;
        for (const Post& post : posts) out.push_back(post.name);
        return out;
    }
    int posted(const std::string& name) const {
        return static_cast<int>(
            std::count_if(posts.begin(), posts.end(), [&](const Post& post) { return post.name == name; }));
    }
    // The analytics events posted, by "eventName".
    std::vector<Post> events(const std::string& eventName) const {
        std::vector<Post> out;
        for (const Post& post : posts) {
            auto name = post.texts.find("eventName");
            // The end() test has to come before the value is read, since posts without an
            // "eventName" pass through here too.
            if (post.name == "logAnalyticsEvent" && name != post.texts.end() && name->second == eventName)
                out.push_back(post);
        }
        return out;
    }
    // Empties the two records only; blocked, scores, periods and the other answers keep their
    // values.
    void clear() {
        calls.clear();
        posts.clear();
    }

    NQNode* m_dialogs = nullptr;
    NQNode* m_camera = nullptr;
    // Answers both getLocationName and getCurrentLocation, and so also ends up in the names of
    // posts that a helper builds from the location.
    std::string location = "bedroom";
    float idleTime = 0;
    bool currencyAvailable = true;
    bool blocked = false;
    std::string wantedNeed;
    std::map<std::string, float> periods;
    std::map<std::string, int> scores;
    Names calls;
    std::vector<Post> posts;
};

// The pet model with the answers the helpers ask for.
class HelperModel : public FakeGameCharacter {
public:
    // What getAwardStatus reports for one milestone; a default one stands for a milestone the test
    // did not set.
    struct Grade {
        std::string name, description;
        bool achieved = false;
        int current = 0, target = 0;
        bool rewarded = false;
        int reward = 0;
    };

    int getCurrentLevel() const override { return level; }
    int getVisualState() const override { return visualState; }
    std::string getAgeString() const override { return age; }
    int getTotalPlayTime() override { return playSeconds; }
    std::list<std::string> getUnlockedTools(int atLevel) const override {
        // Looks up this exact level and does not gather the lower ones; a level without an entry
        // gives an empty list.
        auto found = unlocked.find(atLevel);
        return found != unlocked.end() ? found->second : std::list<std::string>{};
    }
    bool generateCurrency(const std::string& sourceId, int amount, ConsumeMode mode) override {
        // Recorded as "source amount mode" with the mode as its number, as in "RewardedAds 5 0".
        // The coins stay unchanged, so tests can tell generated currency from currency paid
        // through increaseCurrency.
        generated.push_back(sourceId + " " + std::to_string(amount) + " " + std::to_string(mode));
        return true;
    }
    void createInfluence(const std::string& influenceeId, int value) override {
        influences.push_back(influenceeId + " " + std::to_string(value));
    }
    // Changes the balance the tests read, whereas the screen's method of the same name just
    // records the call.
    void increaseCurrency(int amount) override { coins += amount; }
    int getCurrencyAmount() const override { return coins; }
    int getInAppCurrencyValue(const std::string& productId) const override {
        auto found = packs.find(productId);
        return found != packs.end() ? found->second : 0;
    }
    bool isInAppCurrencyProductExist(const std::string& productId) const override {
        // Tells an unknown product from a pack set to 0, which getInAppCurrencyValue reports
        // alike.
        return packs.count(productId) != 0;
    }
    int getAdReward() const override { return adReward; }
    bool isInSleepingMode() const override { return sleeping; }
    // A counter and not a flag, so a test also sees one request too many.
    void setIgnoreEnteringBackground() override { ++ignoredBackgrounds; }
    void getAwardStatus(const std::string& milestoneId, std::string& name, std::string& description, bool& achieved,
                        int& current, int& target, float& fraction, bool& rewarded, int& reward) const override {
        auto found = grades.find(milestoneId);
        // A copy, because one branch is a stored grade and the other a temporary. Every output is
        // written on both branches, so the caller's variables hold no stale values for an unknown
        // milestone.
        const Grade grade = found != grades.end() ? found->second : Grade{};
        name = grade.name;
        description = grade.description;
        achieved = grade.achieved;
        current = grade.current;
        target = grade.target;
        // The cast avoids integer division: 3 of 4 gives 0.75, not 0. A target of 0 gives 0 in
        // place of a division by zero, and a current above the target gives more than 1.
        fraction = grade.target ? static_cast<float>(grade.current) / grade.target : 0;
        rewarded = grade.rewarded;
        reward = grade.reward;
    }
    void applyAwardRewards(const std::string& milestoneId) override { appliedAwards.push_back(milestoneId); }
    int getDailyBonusDay() const override { return bonusDay; }
    // Day 3 pays 20 and every other day 0, so a test can have a day with a bonus and one without.
    int getBonusForDay(unsigned int day) const override { return day == 3 ? 20 : 0; }

    int level = 1;
    int visualState = 0;
    std::string age = "baby";
    int playSeconds = 0;
    std::map<int, std::list<std::string>> unlocked;
    std::map<std::string, int> packs;
    std::map<std::string, Grade> grades;
    int coins = 0;
    int adReward = 0;
    bool sleeping = false;
    int ignoredBackgrounds = 0;
    int bonusDay = 0;
    Names generated, influences, appliedAwards;
};

// Base of the helper tests. Subclasses call SetUp first, then build their helper on screen and
// model; in TearDown they drop the helper first and call the base last, because the base ends the
// scene that keeps the screen.
class HelpersTest : public testing::Test {
protected:
    void SetUp() override {
        // The former setting is kept for TearDown; the log is switched on because logged()
        // searches what was written to it.
        m_logWasEnabled = QVLOG_ENABLED;
        qvLogEnable(true);
        // The Java side and the engine's file lookup are pointed at the same folder, before the
        // screen loads its layout from it.
        javatest::setState("RepositoryService.assetsDir", fixtures());
        engine::FileUtils::instance().setContentRoot(fixtures());
        // A fixed starting time, so results that depend on the clock repeat from run to run.
        qvzorb::TimeSource::set(1'800'000'000);
        m_scene = testsupport::startRunningScene();
        screen = new RecordingScreen();
        ASSERT_TRUE(screen->initWithCcbNamed("screen.ccbi"));
        m_scene->addChild(screen->getView());
        // Gives up the reference from new only after the scene holds the view, which in turn keeps
        // the screen. From here on the raw pointer is valid as long as the view lives.
        screen->release();
        frame();
        ASSERT_NE(screen->m_dialogs, nullptr);
    }
    void TearDown() override {
        testsupport::stopRunningScene(m_scene);
        qvLogEnable(m_logWasEnabled);
        // A Java exception left pending by a test would otherwise disturb the JNI calls of the
        // next one.
        javatest::env()->ExceptionClear();
    }

    // Taken from this header's own path, so every test that includes it reads the fixtures beside
    // the header.
    static std::string fixtures() { return testsupport::sourceFolder(__FILE__) + "/fixtures"; }
    static void frame(float dt = 1.0f / 60) { engine::Director::instance().mainLoop(dt); }
    // Runs the clock on by seconds, in steps of 1/100 s; the wall clock follows.
    static void run(float seconds) {
        // Adding 0.5 rounds to the nearest step: a product a hair under 40 still gives 40 steps,
        // where plain truncation would give 39.
        const int steps = static_cast<int>(seconds * 100 + 0.5f);
        for (int i = 0; i < steps; ++i) {
            // The wall clock moves first, so code called during the frame already reads the new
            // time. A bare frame() leaves the wall clock where it was.
            qvzorb::TimeSource::setMilliseconds(qvzorb::TimeSource::nowMilliseconds() + 10);
            frame(0.01f);
        }
    }
    static bool logged(const std::string& fragment) { return androidlog::contains("QV", fragment); }
    // Posts straight to the notification centre as the platform would. It bypasses the screen, so
    // these posts do not appear in screen->posts and get no "notificationId".
    static void post(const std::string& name, engine::Dictionary* payload = nullptr) {
        NQS::NotificationCenter::m_sharedInstance.postNotification(name, NQS::NotificationData(payload));
    }
    static engine::Dictionary* payload(const std::map<std::string, std::string>& texts) {
        engine::Dictionary* dictionary = engine::Dictionary::create();
        for (const auto& [key, value] : texts) dictionary->setObject(engine::String::create(value), key);
        return dictionary;
    }

    testsupport::AlertCapture capture;
    HelperModel model;
    RecordingScreen* screen = nullptr; // kept by its view

private:
    engine::Scene* m_scene = nullptr;
    bool m_logWasEnabled = false;
};

} // namespace helperstest
