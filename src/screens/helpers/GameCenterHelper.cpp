/*
 * Turns the game services' failure notice into an alert for the player, and a page name into the
 * call that opens that page. The notification handlers capture nothing of the helper; only the
 * page calls touch the model.
 */
#include "screens/helpers/GameCenterHelper.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "model/GameCharacterInterface.h"
#include "nqs/services/GameCenter.h"

#include <engine/Dictionary.h>
#include <engine/String.h>

GameCenterHelper::GameCenterHelper(MoplinViewControllerInterface& screen, GameCharacterInterface& model)
    : m_screen(screen), m_model(model) {
    NQS::NotificationCenter& center = NQS::NotificationCenter::m_sharedInstance;
    m_registrations.push_back(center.observe(
        "SocialGameServiceFailedToConnect", this, [](const std::string&, const NQS::NotificationData& data) {
            // A notification without a dictionary and one without the code both end as null here,
            // and then only the log hears of it.
            engine::String* code = data.dictionary != nullptr ? data.dictionary->valueForKey("errorCode") : nullptr;
            if (code == nullptr) {
                qvLog(QvLogLevel::Error, "QV",
                      "GameCenterHelper: SocialGameServiceFailedToConnect without an errorCode is ignored");
                return;
            }
            ::qv_alert_user("Failed To Connect", code->text() + "\n");
        }));
    // Heard and left alone: the services draw their own pages.
    for (const char* name :
         {"LeaderboardWillShow", "LeaderboardDidClose", "AchievementsWillShow", "AchievementsDidClose",
          "SocialGameServiceConnected", "ConnectDialogWillShow", "ConnectDialogDidClose"}) {
        m_registrations.push_back(center.observe(name, this, [](const std::string&, const NQS::NotificationData&) {}));
    }
}

GameCenterHelper::~GameCenterHelper() = default;

void GameCenterHelper::showGameCenter(const std::string& kind) {
    if (kind == "leaderboard") {
        // Set inside each branch and before the page opens, so the model is prepared in time, and
        // an unknown kind does not leave it ignoring a real step to the background.
        m_model.setIgnoreEnteringBackground();
        NQS::GameCenter::showLeaderboard(kLeaderboard, NQS::LeaderboardTimeScopeToday);
    } else if (kind == "achievements") {
        m_model.setIgnoreEnteringBackground();
        NQS::GameCenter::showAchievement();
    }
}
