// Fixture of the pet model tests: a game-data manager of its own over an
// in-memory persistence (scores and the award from fixtures/GameData.plist),
// the wall clock frozen at a chosen moment (TZ=UTC, so local time is universal
// time), the model's configuration from fixtures/GameModelConfiguration.plist,
// and capture of alerts, assertions and the model's notifications. User data
// goes to the stand-in Java side, which the harness empties before each test.
#pragma once

#include "SourcePath.h"

#include "JvmHarness.h"
#include "AlertCapture.h"
#include "MemoryPersistency.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "core/time/TimeSource.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "model/GameCharacter.h"
#include "model/reminders/Notification.h"
#include "nqs/gamedata/GameDataManager.h"
#include "core/log/qvAssert.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace modeltest {

// 2026-06-01 12:00:00 UTC.
constexpr std::time_t kStart = 1780315200;

inline std::string fixturePath(const std::string& name) {
    return testsupport::sourceFolder(__FILE__) + "/fixtures/" + name;
}

using testsupport::AssertionFailed;

// Replaces key of dictionary with the value written in property-list XML,
// e.g. "<dict><key>a</key><integer>1</integer></dict>".
inline void setXml(qvzorb::QVDictionary* dictionary, const std::string& key, const std::string& valueXml) {
    const std::string text = "<plist><dict><key>v</key>" + valueXml + "</dict></plist>";
    qvzorb::QVDictionary* parsed =
        qvzorb::QVDictionary::createWithContentsOfFile(text.c_str(), static_cast<unsigned int>(text.size()));
    ASSERT_TRUE(parsed) << valueXml;
    dictionary->setObject(parsed->objectForKey("v"), key);
}

struct Post {
    std::string name;
    std::map<std::string, std::string> payload; // the text values of the payload dictionary
};

class ModelTest : public testing::Test {
protected:
    void SetUp() override {
        qvzorb::TimeSource::set(kStart);
        for (const char* name :
             {"LevelUp", "CreateInfluence", "ApplyInfluence", "ConsumeTool", "CurrencyChanged",
              "applicationDidEnterBackground", "applicationWillEnterForeground", "MilestoneAchieved"}) {
            NQS::NotificationCenter::m_sharedInstance.addObserver(
                name, this, [this](const std::string& posted, const NQS::NotificationData& data) {
                    Post post{posted, {}};
                    if (data.dictionary) {
                        for (const auto& [key, object] : data.dictionary->entries()) {
                            if (auto* text = dynamic_cast<engine::String*>(object)) post.payload[key] = text->text();
                        }
                    }
                    posts.push_back(post);
                });
        }
        gameData = std::make_unique<NQS::GameDataManager>(persistency, clock);
        engine::Dictionary* root = engine::Dictionary::createWithContentsOfFile(fixturePath("GameData.plist"));
        ASSERT_TRUE(root);
        ASSERT_TRUE(gameData->loadConfiguration(root));
        configuration = qvzorb::QVDictionary::createWithContentsOfFileThreadSafe(
            fixturePath("GameModelConfiguration.plist").c_str());
        ASSERT_TRUE(configuration);
    }

    void TearDown() override {
        character.reset();
        NQS::NotificationCenter::m_sharedInstance.removeObserver(this);
        if (configuration) configuration->release();
    }

    // A model over this test's game data, built from the configuration as it
    // stands now; the random sequence is seeded after construction so draws
    // repeat.
    GameCharacter& buildCharacter(bool expectBuilt = true) {
        character = std::make_unique<GameCharacter>(gameData->scores(), gameData->milestones());
        srand48(7);
        EXPECT_EQ(expectBuilt, character->build(configuration));
        return *character;
    }

    void setSection(const std::string& key, const std::string& valueXml) { setXml(configuration, key, valueXml); }
    qvzorb::QVDictionary* section(const std::string& key) {
        return configuration->objectForKey<qvzorb::QVDictionary*>(key);
    }

    void advance(double seconds) { qvzorb::TimeSource::advance(seconds); }

    NQS::ScoreInterface& score(const std::string& id) { return gameData->scores().getScore(id); }

    std::vector<std::string> postNames() const {
        std::vector<std::string> names;
        for (const Post& post : posts) names.push_back(post.name);
        return names;
    }
    std::vector<Post> postsOf(const std::string& name) const {
        std::vector<Post> found;
        for (const Post& post : posts) {
            if (post.name == name) found.push_back(post);
        }
        return found;
    }

    std::string userData(const std::string& key) const {
        return javatest::state("UserDataService." + key).value_or("<absent>");
    }

    testsupport::AlertCapture capture;
    std::vector<std::string>& alerts = capture.alerts;               // the model's message boxes
    std::vector<std::string>& consoleAlerts = capture.consoleAlerts; // the typed readers' console alerts
    gamedatatest::MemoryPersistency persistency;
    NQS::SecondResolutionClock clock;
    std::unique_ptr<NQS::GameDataManager> gameData;
    qvzorb::QVDictionary* configuration = nullptr; // owned
    std::unique_ptr<GameCharacter> character;
    std::vector<Post> posts;
};

} // namespace modeltest
