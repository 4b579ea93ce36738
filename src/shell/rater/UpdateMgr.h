// Reacts when the remote configuration has been downloaded: reports how long
// the download took after the app's start, refreshes the app-rater switch
// for the screens, tells them purchases and prices may have changed ("2034")
// and rescales the scene for the banner. GL thread.
#pragma once

#include "nqs/services/INotification.h"

#include <engine/Node.h>

namespace qvServices {

class UpdateMgr : public NQS::INotification {
public:
    // The node that carries the manager's one-shot timer.
    class UpdateMgrTimer : public engine::Node {
    public:
        static UpdateMgrTimer* create();
        // The work of a finished download, on the GL thread.
        void updateAppRaterStatus(float dt);
    };

    // Created on the first call (the launch makes it), never destroyed;
    // registers with the remote-file service.
    static UpdateMgr* instance();

    void fileLoaded(const char*) override {}
    void fileDoesntExist(const char*) override {}
    // 0.001 s later, once: the timer's updateAppRaterStatus.
    void configurationUpdateDone() override;

    // Set when the first scene (the cover) runs.
    void setFirstSceneShown(bool shown) { m_firstSceneShown = shown; }
    bool isFirstSceneShown() const { return m_firstSceneShown; }

    // Not created yet, or back to a fresh state (flag cleared, timer
    // stopped, registered again). Tests.
    static void resetForTests();

private:
    UpdateMgr();
    ~UpdateMgr() override;

    UpdateMgrTimer* m_timer = nullptr; // retained
    bool m_firstSceneShown = false;
};

// A process-wide byte set to 1 on first use; nothing reads it.
class AppState {
public:
    static AppState* instance();
    unsigned char value = 1;
};

} // namespace qvServices
