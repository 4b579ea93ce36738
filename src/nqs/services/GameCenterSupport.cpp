/*
 * Passes the completed sign-in on to the scores of the shared game data.
 */
#include "nqs/services/GameCenterSupport.h"

#include "nqs/gamedata/GameDataManager.h"

namespace NQS {
namespace gamecenter {

void submitOfflineProgress() { GameDataManager::sharedGameDataManager().scores().updateLeaderBoards(); }

} // namespace gamecenter
} // namespace NQS
