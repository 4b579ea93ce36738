// The base of the launcher's result readers: one reader per level, holding
// the launcher it reports to. The readers' reactions (the next level, the
// game-over dialog) run inside the game's own notify call. GL thread.
#pragma once

#include "screens/minigames/IExternalLayer.h"

class GamesManager;

// Holds the launcher a callback reports to.
class GamesManagerCallBack {
public:
    explicit GamesManagerCallBack(GamesManager* gamesManager) : m_gamesManager(gamesManager) {}

protected:
    ~GamesManagerCallBack() = default;

    GamesManager* m_gamesManager; // not owned; the launcher outlives its readers
};

class GenericGameCallback : public IExternalLayerCallback, public GamesManagerCallBack {
public:
    explicit GenericGameCallback(GamesManager* gamesManager) : GamesManagerCallBack(gamesManager) {}

    // Posts "miniGame.start" (with "notificationId") to every observer.
    void notifyGameStart() override;
};
