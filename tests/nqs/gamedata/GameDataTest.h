// Fixture of the game-data logic tests: an in-memory persistence, the
// system's second clock frozen at a chosen moment (TZ=UTC, so local time is
// universal time), and capture of the game data's alerts and notifications.
#pragma once

#include "MemoryPersistency.h"
#include "UtcTime.h"

#include "core/time/TimeSource.h"
#include "nqs/gamedata/Milestone.h"
#include "nqs/gamedata/Scores.h"
#include "core/log/qvAssert.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/Clock.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include <string>
#include <vector>

namespace gamedatatest {

using testsupport::utc;

// The object pointer is kept for comparing identity by address with the score or milestone that
// should have posted.
struct Posted {
    std::string name;
    void* object;
};

class GameDataTest : public testing::Test {
protected:
    void SetUp() override {
        qvzorb::TimeSource::set(utc(2014, 3, 7, 9, 5, 0));
        NQS::setConsoleAlertObserver(
            [this](const std::string& title, const std::string& message) { alerts.push_back(title + ": " + message); });
        // Just these three names are recorded; a notification posted under another name never
        // shows up in posts.
        for (const char* name : {"ScoreChanged", "MilestoneProgress", "MilestoneAchieved"}) {
            // The centre is a shared instance that outlives the fixture, so the observer is keyed
            // by this and TearDown must remove it, or the lambda would run on a destroyed object.
            NQS::NotificationCenter::m_sharedInstance.addObserver(
                name, this, [this](const std::string& posted, const NQS::NotificationData& data) {
                    posts.push_back({posted, data.object});
                });
        }
    }
    void TearDown() override { NQS::NotificationCenter::m_sharedInstance.removeObserver(this); }

    // The posts of one name, oldest first.
    std::vector<Posted> postsOf(const std::string& name) const {
        std::vector<Posted> found;
        for (const Posted& post : posts) {
            if (post.name == name) {
                found.push_back(post);
            }
        }
        return found;
    }
    std::vector<std::string> postedNames() const {
        std::vector<std::string> names;
        for (const Posted& post : posts) {
            names.push_back(post.name);
        }
        return names;
    }
    // Drops what the set-up steps caused, so later expectations count from here. The stored values
    // stay; just the log of writes is emptied.
    void clearRecords() {
        posts.clear();
        alerts.clear();
        persistency.writes.clear();
    }

    // Builds a whole record as the alert observer stores it: title, ": ", then a message that ends
    // in a newline.
    static std::string alert(const std::string& text) { return "Scoring Configuration Error: " + text + "\n"; }

    static NQS::MilestoneCommonConfigParams params(const std::string& id, std::set<NQS::RewardConfig> rewards = {}) {
        NQS::MilestoneCommonConfigParams p;
        p.id = id;
        p.name = id + " name";
        p.rewards = std::move(rewards);
        return p;
    }

    // As base class members, the store and the clock are built before, and destroyed after, the
    // tables a derived fixture builds on them.
    MemoryPersistency persistency;
    NQS::SecondResolutionClock clock;
    std::vector<std::string> alerts;
    std::vector<Posted> posts;
};

} // namespace gamedatatest
