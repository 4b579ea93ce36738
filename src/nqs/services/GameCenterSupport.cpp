#include "nqs/services/GameCenterSupport.h"

#include "nqs/log/qvLog.h"

namespace NQS {
namespace gamecenter {

void submitOfflineProgress() { qvLog(3, "QV", "GameCenter: submitting offline progress"); }

} // namespace gamecenter
} // namespace NQS
