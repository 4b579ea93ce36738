// Fixture of the tests of the pet model's parts on their own: a stand-in
// character (the parts see only GameCharacterCallbacks), a score table of the
// test's own over an in-memory persistence, the wall clock frozen at a chosen
// moment (TZ=UTC, so local time is universal time), configuration sections
// written as property-list XML, and capture of alerts and assertions. Shared
// by the tests of every part's folder.
#pragma once

#include "AlertCapture.h"
#include "MemoryPersistency.h"
#include "UtcTime.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/time/TimeSource.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "model/GameCharacterCallbacks.h"
#include "nqs/gamedata/Scores.h"
#include "nqs/services/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace parttest {

using testsupport::AssertionFailed;
using testsupport::utc;

struct Post {
    std::string name;
    std::map<std::string, std::string> payload; // the text values of the payload
};

// What the parts may ask of the character, answered from plain fields, with a
// record of what they asked the character to do.
class FakeCharacter : public GameCharacterCallbacks {
public:
    int level = 1;
    bool sleeping = false;
    std::map<std::string, int> needPercents; // absent needs read 100
    int giftMinPrize = 100, giftMaxPrize = 10000, giftPeriod = 86400;
    bool acceptReminders = true;

    virtual ~FakeCharacter() = default;

    mutable std::vector<std::string> needsRead; // need ids, in the order asked
    mutable std::vector<Post> posts;
    mutable std::vector<std::pair<std::string, int>> scheduled; // (id, delay seconds)
    mutable std::vector<std::string> unscheduled;

    int getNeedValueInPercents(const std::string& needId) const override {
        needsRead.push_back(needId);
        auto itr = needPercents.find(needId);
        return itr != needPercents.end() ? itr->second : 100;
    }
    int getNeedCapacity(const std::string&) const override { return 100; }
    int getToolInfluenceOnNeed(const std::string&, const std::string&, int) const override { return 0; }
    int getToyInfluenceOnNeed(const std::string&, const std::string&, const std::string&, int) const override {
        return 0;
    }
    bool applyInfluence(const std::string&, int) override { return false; }
    void createInfluence(const InfluenceList&) override {}
    // The character's rule for repeated use.
    float getInfluenceReductionRate(int useCount) const override {
        if (useCount <= 1) return 1.0f;
        if (useCount >= 5) return 0.05f;
        return static_cast<float>(100 - 25 * (useCount - 1)) / 100.0f;
    }
    int getCurrentLevel() const override { return level; }
    void onLevelCompletion() override {}
    bool isInSleepingMode() const override { return sleeping; }
    int getGiftMinPrize() const override { return giftMinPrize; }
    int getGiftMaxPrize() const override { return giftMaxPrize; }
    int getGiftPeriod() const override { return giftPeriod; }
    void postNotification(const std::string& name, engine::Dictionary* payload) const override {
        Post post{name, {}};
        if (payload != nullptr) {
            for (const auto& [key, object] : payload->entries()) {
                if (auto* text = dynamic_cast<engine::String*>(object)) post.payload[key] = text->text();
            }
        }
        posts.push_back(post);
    }
    bool scheduleNotification(const std::string& id, int delaySeconds) const override {
        scheduled.emplace_back(id, delaySeconds);
        return acceptReminders;
    }
    void unscheduleNotification(const std::string& id) const override { unscheduled.push_back(id); }
    std::string getData(const std::string&) const override { return ""; }
    bool saveData(const std::string&, const std::string&) const override { return true; }
};

class PartTest : public testing::Test {
protected:
    // The clock is set first, so scores created by members stamp this time.
    PartTest() { qvzorb::TimeSource::set(utc(2026, 6, 1, 12, 0, 0)); }

    void SetUp() override { srand48(7); }

    // The dictionary written by the XML of its entries,
    // e.g. "<key>a</key><integer>1</integer>". Autoreleased.
    static qvzorb::QVDictionary* dict(const std::string& entriesXml) {
        const std::string text = "<plist><dict>" + entriesXml + "</dict></plist>";
        qvzorb::QVDictionary* parsed =
            qvzorb::QVDictionary::createWithContentsOfFile(text.c_str(), static_cast<unsigned int>(text.size()));
        EXPECT_TRUE(parsed) << entriesXml;
        return parsed;
    }

    // A score of this test's table; bounds default to unbounded.
    NQS::ScoreInterface& createScore(const std::string& id, int initialValue = 0, int maxValue = 2147483647,
                                     int minValue = -2147483647) {
        scores.createScore(id, initialValue, false, maxValue, minValue, false);
        return scores.face().getScore(id);
    }

    // A score whose value was stored earlier without a save time.
    NQS::ScoreInterface& storedScore(const std::string& id, int storedValue, int maxValue = 2147483647,
                                     int minValue = -2147483647) {
        persistency.values["Score." + id + ".Value"] = std::to_string(storedValue);
        return createScore(id, 0, maxValue, minValue);
    }

    static void setNow(std::time_t secondsSinceEpoch) { qvzorb::TimeSource::set(secondsSinceEpoch); }

    testsupport::AlertCapture capture;
    std::vector<std::string>& alerts = capture.alerts;               // the parts' message boxes
    std::vector<std::string>& consoleAlerts = capture.consoleAlerts; // the typed readers' console alerts
    FakeCharacter character;
    gamedatatest::MemoryPersistency persistency;
    NQS::SecondResolutionClock clock;
    NQS::ScoresInternal scores{persistency, clock};
};

} // namespace parttest
