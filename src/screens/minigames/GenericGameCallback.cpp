/*
 * Turns a game's report that play has begun into a notification.
 */
#include "screens/minigames/GenericGameCallback.h"

#include "framework/view/NQLayer.h"

void GenericGameCallback::notifyGameStart() { NQLayer::notify("miniGame.start"); }
