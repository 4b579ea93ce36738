// The application delegate: brings the library from the first GL surface to
// the cover screen and carries the lifecycle afterwards (background,
// foreground, the Java side's reload verdict, restart from the cover,
// termination).
//
// Created once by the renderer's native-init entry and kept for the whole
// process. Everything runs on the GL thread except applicationWillTerminate,
// which the Java side reports on its own thread once the frame loop has
// stopped.
#pragma once

#include "shell/app/LaunchSeams.h"

#include <engine/Application.h>
#include <engine/Object.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <string>

class IContentController;

struct GameApplicationTime {
    std::time_t seconds = 0;
    long microseconds = 0;
};

class GameApplication : public engine::Application, public engine::Object {
public:
    GameApplication();
    // Unschedules every selector that targets the delegate.
    ~GameApplication() override;

    // The delegate the engine runs, or null before the first surface.
    static GameApplication* sharedApplication();

    // ---- The engine's handlers ----
    // The launch; true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    bool initInstance() override { return true; }
    // Java thread, with the frame loop stopped: the model's background
    // handling, unless a background entry already did it.
    void applicationWillTerminate() override;

    // ---- Start-up ----
    // The start step, 0.1 s after the launch; runs once.
    void start(float dt);
    // Game data, the app-context observer, the book; false when the book
    // could not start (the splash stays).
    bool startContent();
    // The root scene and the cover screen; false when the pet model could
    // not be built (nothing is shown then).
    bool startBook(bool restarting);

    // ---- Lifecycle ----
    // The Java side's verdict after a return from the background: 0 short
    // absence, 1 new session, 2 restart from the cover; others as 1.
    void reloadServicesIfNeeded(int status);
    // "numOfSessions" plus one ("1" and "numOfPurchases" "0" the first time).
    void updateSessionCounter();
    // Rebuilds the model and runs a new cover screen.
    void restartBook();

    // ---- Small state ----
    void resetBook(IContentController* controller) { m_contentController = controller; }
    std::string getState() const { return "Not avaliable"; }
    void setStartTime();
    void setEndTime();
    void sendStartupFlurryEvent();

    // The seams' objects the launch created (null before the launch).
    qvServices::PopupSchedulerSeam* popupScheduler() const { return m_popups.get(); }
    qvServices::BookshelfSeam* bookshelf() const { return m_bookshelf.get(); }
    qvServices::AppContextSeam* appContextObserver() const { return m_appContext.get(); }

    // Ends the delegate (with its schedules) and takes the layout files'
    // sound adapter back, so a test can launch again; the launch's seams,
    // the update manager and the surface have hooks of their own. Tests.
    static void resetForTests();

private:
    std::unique_ptr<qvServices::AppContextSeam> m_appContext;
    IContentController* m_contentController = nullptr; // set by resetBook; not owned
    GameApplicationTime m_startTime;
    GameApplicationTime m_endTime;
    // Whether the model's background handling ran and no return undid it:
    // a termination then has nothing left to store.
    std::atomic<bool> m_modelInBackground{false};

    // The process-wide services the launch creates (the seams' objects).
    std::unique_ptr<qvServices::LayoutNotificationBridgeSeam> m_layoutBridge;
    std::unique_ptr<qvServices::PopupSchedulerSeam> m_popups;
    std::unique_ptr<qvServices::BookshelfSeam> m_bookshelf;
    std::unique_ptr<qvServices::HouseAdsSeam> m_houseAds;
};
