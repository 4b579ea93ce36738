/*
 * Carries the game from the first surface to its cover screen and through the pauses, returns and
 * restarts that follow. The launch sets up the view, the services and a splash scene, then
 * schedules start(), which loads the game data and lets startBook() build the model and swap the
 * splash for the cover. A return from the background reaches reloadServicesIfNeeded(), which may
 * count a new session or schedule restartBook(), and that goes through startBook() again. The pet
 * model is shared by all these paths, and m_modelInBackground keeps its background handling from
 * running twice in a row at termination.
 */
#include "shell/app/GameApplication.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "core/time/TimeSource.h"
#include "model/GameCharacter.h"
#include "nqs/gamedata/GameDataManager.h"
#include "nqs/jni/VMService.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/GameLevelData.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "nqs/services/QvAnalytics.h"
#include "nqs/services/TimeTracking.h"
#include "nqs/services/UserDataService.h"
#include "nqs/threading/GlThreadQueue.h"
#include "shell/app/AppStarter.h"
#include "shell/app/CcbAudioEngine.h"
#include "shell/app/EngineSurface.h"
#include "shell/jni/DesignResolution.h"
#include "shell/rater/UpdateMgr.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/Layer.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/layout/CCBDynamicProperties.h>
#include <engine/layout/LayoutProperties.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kStartKey = "GameApplication.start";
const char* const kRestartKey = "GameApplication.restartBook";

GameApplicationTime timeOfDay() {
    const std::int64_t ms = qvzorb::TimeSource::nowMilliseconds();
    // Splits milliseconds into whole seconds and the rest in microseconds: 12345 ms gives 12 s and
    // 345000 us.
    return {static_cast<std::time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000};
}

engine::Scheduler* scheduler() { return engine::Director::instance().getScheduler(); }

// The sound adapter of layout files; created with the first launch and kept
// for the process.
CcbAudioEngine* g_audioEngine = nullptr;

// Runs before the services' own hooks of this layer (upper-case names sort
// first), so the delegate lets go of their seams while they still exist.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "GameApplication",
                                        [] { GameApplication::resetForTests(); });

} // namespace

// The observer is made here, before the launch makes the other seam objects, so its factory must
// be installed before the delegate is constructed. It starts listening only in startContent().
GameApplication::GameApplication() : m_appContext(qvServices::LaunchSeams::instance().makeAppContextObserver()) {
    setStartTime();
}

// The scheduled lambdas capture this, so a selector left behind would run on a deleted delegate.
GameApplication::~GameApplication() { scheduler()->forgetTarget(this); }

GameApplication* GameApplication::sharedApplication() {
    // Gives null both when no application exists and when the engine's application is of another
    // type; callers check for it.
    return dynamic_cast<GameApplication*>(engine::Application::getInstance());
}

bool GameApplication::applicationDidFinishLaunching() {
    NQS::TimeTracking::instance()->setAppStartTime();
    qvLog(QvLogLevel::Debug, "QV", "GameApplication::applicationDidFinishLaunching --->");

    std::printf("SDK BUILD %s %s\n", __DATE__, __TIME__);
    std::fflush(stdout);
    qvPrint(QvLogLevel::Info, "QV", "SDK BUILD %s %s\n", __DATE__, __TIME__);

    engine::Director& director = engine::Director::instance();
    engine::GLView* view = qvServices::EngineSurface::view();
    // From here on the director has a view, which is how nativeInit tells a recreated context from
    // a first launch.
    director.setOpenGLView(view);
    NQS::IConfigurationService* configuration = NQS::ConfigurationService::instance();
    // Any value other than "landscape", an empty one included, gives the portrait size. The
    // external configuration files are loaded further down, so a value they bring is too late for
    // this choice.
    if (configuration->get("orientation") == "landscape") {
        view->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);
    } else {
        view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    }
    // The web view's Java side asks for it on its own threads.
    const engine::Size designSize = view->getDesignResolutionSize();
    qvServices::DesignResolution::remember(designSize.width, designSize.height);
    GameLevelData::setVM(NQS::VMService::instance()->getVM());
    director.setDisplayStats(false);
    setAnimationInterval(1.0 / 60);

    // One adapter serves every launch in the process. The test reset clears only the engine's
    // pointer to it, so the pointer is set again each time.
    if (!g_audioEngine) g_audioEngine = new CcbAudioEngine;
    engine::CCBDynamicProperties::m_audioEngine = g_audioEngine;

    qvServices::LaunchSeams& seams = qvServices::LaunchSeams::instance();
    m_layoutBridge = seams.makeLayoutNotificationBridge();
    m_popups = seams.makePopupScheduler();
    m_popups->init();
    m_bookshelf = seams.makeBookshelf();
    qvServices::UpdateMgr::instance();
    qvLog(QvLogLevel::Debug, "QV", "GameApplication: update manager created");
    GameCharacter::instance();
    qvLog(QvLogLevel::Debug, "QV", "GameApplication: pet model created");
    m_houseAds = seams.makeHouseAds();
    m_houseAds->init();

    NQS::ConfigurationService::instance()->loadExteranlConfigFiles();
    // Read after the external files are loaded, so that a value from them counts. Anything but
    // "yes" passes false.
    qvLogEnable(configuration->get("logEnable") == "yes");
    updateSessionCounter();

    director.runWithScene(Player::AppStarter::constructDefaultScene());

    // The hand-off from Java threads drains before the start step can run.
    NQS::GlThreadQueue::instance().scheduleDrain();
    // This schedule repeats every 0.1 s, unlike scheduleOnce, so start() has to remove the key
    // itself. The delay also lets the launch return with the splash running before the content is
    // loaded.
    scheduler()->schedule(
        this, kStartKey, [this](float dt) { start(dt); }, 0.1f);

    director.setDepthTest(true);
    qvLog(QvLogLevel::Debug, "QV", "GameApplication::applicationDidFinishLaunching <---");
    return true;
}

void GameApplication::updateSessionCounter() {
    NQS::UserDataService* data = NQS::UserDataService::instance();
    const std::string sessions = data->get("numOfSessions");
    if (!sessions.empty()) {
        // A stored "7" becomes "8". Text that does not begin with a number parses as 0, so the
        // count goes on from "1".
        const long previous = std::strtol(sessions.c_str(), nullptr, 10);
        data->put("numOfSessions", std::to_string(previous + 1));
    } else {
        // The purchase count is written only together with the very first session; later sessions
        // leave it as it is.
        data->put("numOfSessions", "1");
        data->put("numOfPurchases", "0");
    }
    NQS::TimeTracking::instance()->setSessionStartTime();
    data->save();
}

void GameApplication::start(float) {
    qvLog(QvLogLevel::Debug, "QV", "GameApplication::start --->");
    // Once, whatever the start gives: a failed start leaves the splash.
    scheduler()->unschedule(this, kStartKey);
    startContent();
    qvLog(QvLogLevel::Debug, "QV", "GameApplication::start <---");
}

bool GameApplication::startContent() {
    Player::AppStarter::runAllTests();
    Player::AppStarter::loadGameData();
    if (m_appContext) m_appContext->registerObserver();
    // A failed model build ends the start here: no "removeView" is sent, and neither the ads nor
    // the layout properties are set up. A missing cover still counts as success, so the steps
    // below run in that case too.
    if (!startBook(false)) return false;
    NQS::CMService::sendToNotificationCenter("removeView");
    Player::AppStarter::initAdsAndInApp();
    // An empty path gives the layouts a null dictionary instead of an attempt to read a file.
    const std::string properties = NQS::CMService::lookForFile("properties.plist");
    engine::LayoutProperties::setDictionary(
        properties.empty() ? nullptr : engine::Dictionary::createWithContentsOfFile(properties));
    return true;
}

// True means that the model was built, not that the cover is on screen: a null cover also gives
// true, with the old scene still running.
bool GameApplication::startBook(bool restarting) {
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* layer = engine::Layer::create();
    layer->setTag(1);
    scene->addChild(layer);

    GameCharacter* model = GameCharacter::instance();
    // The model comes before the cover because the cover factory is handed the built model.
    if (!model->build()) {
        qvLog(QvLogLevel::Error, "QV", "GameApplication::startBook: the pet model could not be built");
        return false;
    }
    // Only a scene that will run takes the campaigns: a failed build must
    // not leave them a layer that is never shown.
    if (m_popups) m_popups->setCampaignContainingLayer(layer);
    // The model's launch handling belongs to the first start; a restart rebuilds the model without
    // repeating it.
    if (!restarting) model->applicationDidFinishLaunching();

    engine::Node* cover = qvServices::LaunchSeams::instance().createCover(model);
    if (cover == nullptr) {
        // An empty scene would be a black screen the player cannot leave. The
        // campaigns hold their layer by id: it simply goes with this scene.
        qvLog(QvLogLevel::Error, "QV", "GameApplication::startBook: the cover could not be built; the splash stays");
        return true;
    }
    layer->addChild(cover);

    engine::Director& director = engine::Director::instance();
    director.setProjection(engine::Projection::TwoD);
    // The splash is normally running by now and is replaced; runWithScene serves only a director
    // that has no scene yet.
    if (director.getRunningScene()) {
        qvLog(QvLogLevel::Debug, "QV", "********* replaceScene *******\n");
        director.replaceScene(scene);
    } else {
        qvLog(QvLogLevel::Debug, "QV", "********* runWithScene *******\n");
        director.runWithScene(scene);
    }
    // Reached only once the new scene has been handed to the director; both early returns above
    // leave the flag untouched.
    qvServices::UpdateMgr::instance()->setFirstSceneShown(true);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director& director = engine::Director::instance();
    director.stopAnimation();
    director.pause();
    NQS::UserDataService::instance()->put("backgroundTime", std::to_string(qvzorb::TimeSource::now()));
    NQS::TimeTracking::instance()->setAppEnterBackground();
    // A factory may have given no observer; the event is then logged with empty strings. The named
    // strings keep the c_str() pointers valid during the call.
    const std::string location = m_appContext ? m_appContext->getLocationContext() : std::string();
    const std::string popup = m_appContext ? m_appContext->getPopupContext() : std::string();
    NQS::qvAnalytics::QvAnalytics::logEventWith2Params(false, "App Closed", "Current Scene", location.c_str(), "State",
                                                       popup.c_str());
    GameCharacter::instance()->applicationDidEnterBackground();
    // Tells applicationWillTerminate() that the model's work is already done.
    m_modelInBackground = true;
}

void GameApplication::applicationWillEnterForeground() {
    qvLog(QvLogLevel::Debug, "QV", "GameApplication::applicationWillEnterForeground");
    engine::Director& director = engine::Director::instance();
    director.resume();
    director.startAnimation();
    NQS::TimeTracking::instance()->setAppEnterForeground();
    NQS::GameDataManager::sharedGameDataManager().updateAllTimedMissions();
    if (m_popups) m_popups->disableAppRaterPopup();
    GameCharacter::instance()->applicationWillEnterForeground();
    // Once back in the foreground the model's state can change again, so a later termination must
    // run its background handling anew.
    m_modelInBackground = false;
}

void GameApplication::applicationWillTerminate() {
    // A background entry already stored the needs and scheduled the
    // reminders; doing it again would schedule them twice.
    if (m_modelInBackground.exchange(true)) return;
    GameCharacter::instance()->applicationDidEnterBackground();
}

void GameApplication::reloadServicesIfNeeded(int status) {
    // Shared by the verdicts that open a new session: it counts the session, resets the pop-ups
    // before reloading them, and rereads the external configuration last.
    auto newSession = [this] {
        qvLog(QvLogLevel::Debug, "QV", "Background interval has passed - starting new session");
        updateSessionCounter();
        if (m_popups) m_popups->resetSession();
        if (m_bookshelf) m_bookshelf->reloadBookShelf(false);
        if (m_popups) m_popups->reload();
        NQS::ConfigurationService::instance()->loadExteranlConfigFiles();
    };
    switch (status) {
    // A short absence stays in the same session, so the counter and the configuration are left
    // alone.
    case 0:
        if (m_popups) m_popups->onBackFromBackground();
        break;
    case 2:
        qvLog(QvLogLevel::Debug, "QV", "Background interval has passed - restarting book");
        // The restart waits 0.01 s for the scheduler, so newSession() below finishes before the
        // scene is rebuilt. This verdict skips onBackFromBackground().
        scheduler()->scheduleOnce(
            this, kRestartKey, [this](float) { restartBook(); }, 0.01f);
        newSession();
        break;
    // Takes 1 and every unlisted value, so a verdict of 7 also opens a new session without a
    // restart.
    default:
        if (m_popups) m_popups->onBackFromBackground();
        newSession();
        break;
    }
}

void GameApplication::restartBook() {
    qvLog(QvLogLevel::Debug, "QV", "GameApplication::restartBook --->");
    // The time to the first scene is measured afresh from the restart, not from the process start.
    setStartTime();
    if (m_bookshelf) m_bookshelf->resetAppshelfPopUp();
    if (!startBook(true)) {
        // The model is emptied by the failed build: no screen may run on
        // it, so the splash comes back and nothing resumes.
        engine::Director::instance().replaceScene(Player::AppStarter::constructDefaultScene());
        qvLog(QvLogLevel::Debug, "QV", "GameApplication::restartBook <--- (the model did not build)");
        return;
    }
    engine::Director::instance().resume();
    qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->resumeBackgroundMusic();
    NQS::CMService::sendToNotificationCenter("removeView");
    qvLog(QvLogLevel::Debug, "QV", "GameApplication::restartBook <---");
}

void GameApplication::setStartTime() { m_startTime = timeOfDay(); }

void GameApplication::setEndTime() { m_endTime = timeOfDay(); }

void GameApplication::sendStartupFlurryEvent() {
    // Only whole seconds are compared: a start at 100.9 s and a call at 111.1 s give 11, although
    // 10.2 s passed. Values up to 10 are sent as they are; larger ones share one text.
    const std::int64_t elapsed = static_cast<std::int64_t>(timeOfDay().seconds - m_startTime.seconds);
    const std::string value = elapsed <= 10 ? std::to_string(elapsed) : "greater then 10";
    NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, "Time to first scene", "Time", value.c_str());
}

void GameApplication::resetForTests() {
    // Deleting null is harmless, so a reset without a launch works. The destructor drops the
    // pending start and restart steps.
    delete sharedApplication();
    engine::CCBDynamicProperties::m_audioEngine = nullptr;
}
