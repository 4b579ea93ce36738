// Every Java service wrapper of the shell: a missing class, a null service
// object or a missing method is logged with the wrapper's own line, gives the
// neutral answer, reaches no Java service and leaves no exception pending.
#include "shell/ShellTest.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"
#include "shell/appshelf/AppshelfService.h"
#include "shell/imagepicker/ImagePickerController.h"
#include "shell/services/AppLauncher.h"
#include "shell/services/MailComposerViewController.h"
#include "shell/services/ScreenshotsService.h"
#include "shell/webview/WebViewService.h"

#include <functional>

namespace {

// Each row of a table describes one wrapper call: how to make it, what it answers when Java is
// healthy, and what it answers and logs when the class, the object or the method is gone. The test
// walks the rows and, for each missing piece, makes the healthy call first, takes the piece away
// and calls again. Answers are compared as text so that bool, float, string and void calls fit one
// table. The fake Java side, the log and the JNI state are shared by the passes, so each pass sets
// them up and cleans up after itself.
struct Wrapper {
    const char* name;
    const char* classPath;
    std::function<std::string()> call; // the answer as text; "" for none
    std::string healthy;
    std::string neutral;
    const char* classLine;
    const char* objectLine; // null for a static method
    const char* methodLine;
};

std::string text(bool value) { return value ? "true" : "false"; }
// std::to_string writes six decimals, so 50.0f becomes "50.000000". The table passes its expected
// floats through this function too, which keeps both sides in the same form.
std::string text(float value) { return std::to_string(value); }

constexpr const char* kBanner = "com/brevlin/mobile/services/AdGeneratorService";
constexpr const char* kInterstitial = "com/brevlin/mobile/services/InterstitialAdGeneratorService";
constexpr const char* kNetwork = "com/brevlin/mobile/services/ChartboostServiceImpl";
constexpr const char* kShelf = "com/brevlin/mobile/services/AppshelfServiceBridge";

// Fetched inside the rows' lambdas, so building the table during static initialisation touches no
// service.
qvServices::AdGeneratorService* ads() { return qvServices::AdGeneratorService::instance(); }
// Before a session the network service answers false and calls nothing in Java, so the healthy
// call would fail without startSession(). It runs again on each use, also in the pass with a piece
// missing.
qvServices::ChartboostService* network() {
    qvServices::ChartboostService::instance()->startSession();
    return qvServices::ChartboostService::instance();
}

// The expected lines are the wrappers' exact wording and are matched as fragments, so a changed
// log text must be changed here too. Some rows share a line: the camera row has one for all three
// pieces, the web view one for class and object. The house-ads row expects showAppshelf in two of
// its lines. The activity row answers 0 whether healthy or not, so its log line and the recorded
// calls tell the passes apart.
const Wrapper kWrappers[] = {
    {"ad height", kBanner, [] { return text(ads()->getAdHeight()); }, text(50.0f), text(0.0f),
     "AdGeneratorService::getAdHeight: ERROR AdGeneratorService is null",
     "AdGeneratorService::getAdHeight: ERROR adGeneratorService is null",
     "AdGeneratorService::getAdHeight: ERROR getAdHeight is null"},
    {"ad width", kBanner, [] { return text(ads()->getAdWidth()); }, text(320.0f), text(0.0f),
     "AdGeneratorService::getAdWidth: ERROR AdGeneratorService is null",
     "AdGeneratorService::getAdWidth: ERROR adGeneratorService is null",
     "AdGeneratorService::getAdWidth: ERROR getAdWidth is null"},
    {"density", kBanner, [] { return text(ads()->getDensity()); }, text(2.0f), text(0.0f),
     "AdGeneratorService::getDensity: ERROR AdGeneratorService is null",
     "AdGeneratorService::getDensity: ERROR adGeneratorService is null",
     "AdGeneratorService::getDensity: ERROR getDensity is null"},
    {"interstitial request", kInterstitial, [] { return text(ads()->requestInterstitialAd()); }, "true", "false",
     "InterstitialAdGeneratorService::requestInterstitialAd: ERROR InterstitialAdGeneratorService is null",
     "InterstitialAdGeneratorService::requestInterstitialAd: ERROR interstitialAdGeneratorService is null",
     "InterstitialAdGeneratorService::requestInterstitialAd: ERROR requestInterstitialAd is null"},
    {"interstitial show", kInterstitial, [] { return text(ads()->showInterstitialAd()); }, "true", "false",
     "InterstitialAdGeneratorService::showInterstitialAd: ERROR InterstitialAdGeneratorService is null",
     "InterstitialAdGeneratorService::showInterstitialAd: ERROR interstitialAdGeneratorService is null",
     "InterstitialAdGeneratorService::showInterstitialAd: ERROR showInterstitialAd is null"},
    {"network show", kNetwork, [] { return text(network()->showInterstitial("Home")); }, "true", "false",
     "ChartboostService::showInterstitial ERROR chartboostServiceImplClass is null\n",
     "ChartboostService::showInterstitial ERROR chartboostServiceImpl is null\n",
     "ChartboostService::showInterstitial ERROR showInterstitial method is null\n"},
    {"network cache", kNetwork, [] { return text(network()->cacheInterstitial("Home")); }, "true", "false",
     "ChartboostService::cacheInterstitial ERROR chartboostServiceImplClass is null\n",
     "ChartboostService::cacheInterstitial ERROR chartboostServiceImpl is null\n",
     "ChartboostService::cacheInterstitial ERROR cacheInterstitial method is null\n"},
    {"network more apps", kNetwork,
     [] {
         // A void call answers "" both times. The row therefore rests on the recorded Java calls
         // and the log line.
         network()->showMoreApps();
         return std::string();
     },
     "", "", "ChartboostService::showMoreApps ERROR chartboostServiceImplClass is null\n",
     "ChartboostService::showMoreApps ERROR chartboostServiceImpl is null\n",
     "ChartboostService::showMoreApps ERROR showMoreApps method is null\n"},
    {"shelf", kShelf,
     [] {
         qvServices::AppshelfService::instance()->showAppshelf("moreApps");
         return std::string();
     },
     "", "", "AppshelfService::showAppshelf ERROR appshelfServiceImplClass is null\n",
     "AppshelfService::showAppshelf ERROR appshelfServiceImpl is null\n",
     "AppshelfService::showAppshelf ERROR showAppshelfMethod is null\n"},
    {"house-ads configuration", kShelf,
     [] { return qvServices::AppshelfService::instance()->getHouseAdsConfiguration(); }, "{\"ads\":[]}", "",
     "AppshelfService::showAppshelf ERROR appshelfServiceImplClass is null\n",
     "AppshelfService::showAppshelf ERROR appshelfServiceImpl is null\n",
     "failed to get the method 'getHouseAdsConfiguration' from class appShelfService"},
    {"camera", "com/brevlin/mobile/services/CameraService",
     [] { return text(ImagePickerController().isCameraSupported()); }, "true", "false",
     "ImagePickerController::isCameraSupported cannot find java method",
     "ImagePickerController::isCameraSupported cannot find java method",
     "ImagePickerController::isCameraSupported cannot find java method"},
    {"web view", "com/brevlin/mobile/services/webview/WebViewService",
     [] {
         qvServices::CWebViewService::instance()->openWebView("https://example.org", qvServices::WebViewParams());
         return std::string();
     },
     "", "", "JNI: Couldnt find WebViewService service. Will crash!",
     "JNI: Couldnt find WebViewService service. Will crash!", "JNI: Couldnt find openWebViewWithUrl method"},
    {"app launcher", "com/brevlin/mobile/services/AppLauncherService",
     [] { return text(AppLauncher::isLocalApp("org.example.other")); }, "true", "false",
     "ERROR AppLauncherServiceClass is null", "ERROR AppLauncherService is null",
     "ERROR getIsLocalAppMethodId is null"},
    {"mail page", "com/brevlin/mobile/services/EmailComposerService",
     [] { return MailComposerViewController::getHTMLContents("share"); }, "<p>share</p>", "",
     "ERROR EmailComposerServiceClass is null", "ERROR EmailComposerService is null",
     "ERROR getHTMLContents method is null"},
    {"file copy", "com/brevlin/mobile/services/RepositoryService",
     [] {
         // The answer says nothing here either; what counts is that the healthy call reaches
         // RepositoryService, and that the broken one does not and logs its line.
         ScreenshotsService::copyFile("missing-a", "missing-b");
         return std::string();
     },
     "", "", "ScreenshotsService::copyFile: ERROR repositoryServiceClass is null",
     "ScreenshotsService::copyFile: ERROR repositoryService is null",
     "ScreenshotsService::copyFile: ERROR createDirMethod is null"},
    {"activity", "org/engine2d/lib/EngineActivity", [] { return text(ads()->viewWithoutAds(true)); }, text(0.0f),
     text(0.0f), "AdGeneratorService::viewWithoutAds: ERROR EngineActivity class is null", nullptr,
     "AdGeneratorService::viewWithoutAds: ERROR bookshelfInView method is null"},
};

// These values must agree with the healthy column: adHeight "50" comes back through getAdHeight()
// as 50.0f, and the house-ads text must match character for character. Applied again after each
// javaside::reset().
void setHealthyState() {
    javatest::setState("AdGeneratorService.adHeight", "50");
    javatest::setState("AdGeneratorService.adWidth", "320");
    javatest::setState("AdGeneratorService.density", "2");
    javatest::setState("InterstitialAdGeneratorService.requestAnswer", "true");
    javatest::setState("AppshelfServiceBridge.houseAdsConfiguration", "{\"ads\":[]}");
    javatest::setState("CameraService.cameraSupported", "true");
    javatest::setState("AppLauncherService.installed", "org.example.other");
    javatest::setState("EmailComposerService.html.share", "<p>share</p>");
}

// The log keeps lines without their final line break.
std::string withoutBreak(std::string line) {
    // Some expected lines end in a line break and others don't; one break at most is removed. The
    // empty check comes first because back() on an empty string is undefined.
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

using ShellWrappers = ShellTest;

// Sixteen rows with three missing pieces each, less the one object a static method doesn't have,
// give 47 passes.
TEST_F(ShellWrappers, EachMissingPieceIsLoggedAndGivesTheNeutralAnswer) {
    using javatest::MissingPiece;
    for (const Wrapper& w : kWrappers) {
        for (MissingPiece missing : {MissingPiece::Class, MissingPiece::Object, MissingPiece::Method}) {
            // A static method is called on the class, so there is no service object that could be
            // null.
            if (missing == MissingPiece::Object && w.objectLine == nullptr) continue;
            SCOPED_TRACE(std::string(w.name) + ": no " + javatest::missingPieceName(missing));
            javaside::reset();
            setHealthyState();
            // Proves that the wrapper works before anything is taken away. Without this, a neutral
            // answer later could come from a bad setup, so a mismatch ends the test at once.
            ASSERT_EQ(w.call(), w.healthy);
            // Recorded calls carry the bare class name:
            // "com/brevlin/mobile/services/CameraService" gives "CameraService".
            const std::string service = std::string(w.classPath).substr(std::string(w.classPath).rfind('/') + 1);
            bool reached = false;
            // One call to the row's own service is enough; calls to other services are ignored.
            for (const javatest::JavaCall& c : javatest::calls()) reached = reached || c.service == service;
            ASSERT_TRUE(reached) << "the healthy call reaches the service";

            // The healthy call has left log lines and recorded calls behind. Both are emptied so
            // that the checks below see just the broken call.
            androidlog::clear();
            javatest::clearCalls();
            javatest::takeAway(missing, w.classPath);
            const char* line = missing == MissingPiece::Class    ? w.classLine
                               : missing == MissingPiece::Object ? w.objectLine
                                                                 : w.methodLine;
            EXPECT_EQ(w.call(), w.neutral);
            // The log keeps lines without their final break, so the break has to go from the
            // expected text or the row could not match.
            EXPECT_TRUE(logged(withoutBreak(line))) << line;
            // A failed JNI class or method lookup raises a Java exception, and most further JNI
            // calls are not allowed while it is pending. The wrapper must have cleared it before
            // it returned.
            EXPECT_FALSE(javatest::env()->ExceptionCheck());
            // Other services may still be called; a call to this one means the wrapper went on
            // after the failure, and c.method names it.
            for (const javatest::JavaCall& c : javatest::calls()) EXPECT_NE(c.service, service) << c.method;
            // Both steps run whichever piece was taken, so the next pass's healthy call doesn't
            // start with this pass's JNI state or a null object.
            NQS::jni::resetForTests();
            javatest::setInstanceNull(w.classPath, false);
        }
    }
}

} // namespace
