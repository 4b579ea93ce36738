// Mini-games on the pet screen and the stored status of the playground
// tutorial. The status is built; the mini-game flow is not yet: each of its
// operations does nothing, except that the back key during a game reaches
// the launcher.
#include "screens/base/MoplinViewController.h"

#include "nqs/services/UserDataService.h"
#include "screens/minigames/GamesManager.h"

namespace {

const char* const kStatusKey = "PlaygroundTutorialStatus";

// Every change is put and saved at once.
void storeStatus(const char* status) {
    NQS::UserDataService* userData = NQS::UserDataService::instance();
    userData->put(kStatusKey, status);
    userData->save();
}

} // namespace

// ---- Playground tutorial status ---------------------------------------------------------------------

std::string MoplinViewController::playgroundTutorialStatus() {
    return NQS::UserDataService::instance()->get(kStatusKey);
}

void MoplinViewController::setPlaygroundTutorialNotStarted() { storeStatus("notstarted"); }
void MoplinViewController::setPlaygroundTutorialStarted() { storeStatus("started"); }
void MoplinViewController::setPlaygroundTutorialMiniGamePlayed() { storeStatus("minigameplayed"); }
void MoplinViewController::setPlaygroundTutorialActive() { storeStatus("active"); }
void MoplinViewController::setPlaygroundTutorialCompleted() { storeStatus("passed"); }

bool MoplinViewController::isPlaygroundTutorialRunning() const { return playgroundTutorialStatus() == "started"; }

bool MoplinViewController::isPlaygroundTutorialRunningAfterGame() const {
    return playgroundTutorialStatus() == "minigameplayed";
}

bool MoplinViewController::isPlaygroundTutorialCompleted() const {
    const std::string status = playgroundTutorialStatus();
    return status.empty() || status == "passed";
}

// ---- Mini-game flow ---------------------------------------------------------------------------------------

void MoplinViewController::onBackFromMiniGamePressed() { m_gamesManager->backFromMiniGamePressed(); }
void MoplinViewController::levelUpLayerLoaded(engine::Object*) { m_levelUpLayerLoaded = true; }

void MoplinViewController::startMiniGamePressed(engine::Object*) {}
void MoplinViewController::startMiniGameDelayed() {}
void MoplinViewController::moveToMiniGame(const std::string&) {}
void MoplinViewController::onMiniGameStart(const NQS::NotificationData&) {}
void MoplinViewController::loadMiniGameHeader() {}
void MoplinViewController::loadMiniGameDialog(const NQS::NotificationData&) {}
void MoplinViewController::onClosingGameOverPopup() {}
void MoplinViewController::onResumeLastMiniGame() {}
void MoplinViewController::retryLastMiniGamePressed(engine::Object*) {}
void MoplinViewController::miniGamesFinishDialogLayerUnloaded(engine::Object*) {}
void MoplinViewController::headerForMiniGameLayerUnloaded(engine::Object*) {}
void MoplinViewController::reloadPlaygoundLayers() {}
void MoplinViewController::playgroundTutorialShowToolsPressed(const NQS::NotificationData&) {}
void MoplinViewController::playgroundTutorialFinalPressed(const NQS::NotificationData&) {}
