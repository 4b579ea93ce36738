/*
 * Control enters through viewWithoutAds, the two debug notifications or a direct scaleScene call,
 * and the first two end in scaleScene as well. It reads the banner's height and density from Java,
 * turns them into a vertical scale and an offset, and applies both to the scene's main layer, not
 * to the scene itself. The last applied state and the id of its scene are remembered, so repeating
 * a request for the running scene starts no second animation. run() must have handed over a
 * controller first, or scaleScene returns 0 and changes nothing. The interstitial calls share none
 * of this state.
 */
#include "shell/ads/AdGeneratorService.h"

#include "core/log/CVarsContainer.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/jni/ServiceMethod.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/ConfigurationService.h"
#include "shell/actions/QVMoveActions.h"
#include "shell/ads/IContentController.h"

#include <engine/Director.h>
#include <engine/GLView.h>
#include <engine/Scene.h>
#include <engine/TransformActions.h>

#include <algorithm>
#include <string>

namespace qvServices {

namespace {

constexpr const char* kBannerClass = "com/brevlin/mobile/services/AdGeneratorService";
constexpr const char* kInterstitialClass = "com/brevlin/mobile/services/InterstitialAdGeneratorService";
constexpr const char* kActivityClass = "org/engine2d/lib/EngineActivity";
constexpr int kMainLayerTag = 1;
constexpr float kAnimatedScaling = 0.5f;

// The match is exact and case-sensitive: a value of "Yes" does not count as "yes".
bool configured(const char* key, const char* value) { return NQS::ConfigurationService::instance()->get(key) == value; }

// Builds the Java call afresh each time and keeps no result, so a changed banner size is seen at
// the next scaling.
float bannerMetric(const char* method) {
    const std::string prefix = std::string("AdGeneratorService::") + method + ": ";
    NQS::jni::ServiceMethod call(
        kBannerClass, method, "()F",
        NQS::jni::NamedMissingLines(prefix, "AdGeneratorService", "adGeneratorService", method));
    return call.callFloat();
}

NQS::jni::NamedMissingLines interstitialLines(const char* method) {
    return NQS::jni::NamedMissingLines(std::string("InterstitialAdGeneratorService::") + method + ": ",
                                       "InterstitialAdGeneratorService", "interstitialAdGeneratorService", method);
}

// The vertical extent of a size: the larger side in portrait, the smaller in landscape.
float verticalExtent(const engine::Size& size, bool landscape) {
    return landscape ? std::min(size.width, size.height) : std::max(size.width, size.height);
}

} // namespace

namespace {
// A plain pointer rather than a function-local static, which lets the reset hook below delete the
// object and start over.
AdGeneratorService* g_shared = nullptr; // never destroyed outside tests

// Destroyed, so the next instance() is new and registers its observers again.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::AdGeneratorService", [] {
    delete g_shared;
    g_shared = nullptr;
});
} // namespace

AdGeneratorService* AdGeneratorService::instance() {
    if (g_shared == nullptr) g_shared = new AdGeneratorService();
    return g_shared;
}

AdGeneratorService::AdGeneratorService() {
    auto& center = NQS::NotificationCenter::m_sharedInstance;
    // Both callbacks capture this, so the object must stay at its address while the two entries
    // are held.
    m_showDebugEntry = center.observe("showAdsDebug", this,
                                      [this](const std::string&, const NQS::NotificationData&) { onDebugAds(true); });
    m_hideDebugEntry = center.observe("hideAdsDebug", this,
                                      [this](const std::string&, const NQS::NotificationData&) { onDebugAds(false); });
}

// Only stores the pointer; no scaling starts here. Until this is called, scaleScene returns 0 and
// the debug notifications are ignored.
void AdGeneratorService::run(IContentController* controller) { m_controller = controller; }

// Clears the pointer alone: the hidden flag, the scales and the remembered banner scene keep their
// values, and a squeezed layer stays squeezed.
void AdGeneratorService::reset() { m_controller = nullptr; }

bool AdGeneratorService::isActive() { return !m_hidden && configured("showBannerAds", "yes"); }

bool AdGeneratorService::shouldShowAds() {
    if (m_controller == nullptr) return true;
    // The limit itself is excluded: 1 still allows ads, 2 does not. A variable never set reads as
    // 0 and so allows them.
    return m_controller->getFloatVar("SHOW_ADS_IN_SCENE") < 2.0f;
}

float AdGeneratorService::viewWithoutAds(bool hide) {
    // Only showing can be refused; hiding goes through whatever the variable says. A refusal
    // leaves m_hidden as it was and does not reach Java.
    if (!hide && !shouldShowAds()) return 0.0f;
    m_hidden = hide;
    const float duration = scaleScene(!hide, nullptr);
    NQS::jni::ServiceMethod bookshelfInView(
        kActivityClass, "bookshelfInView", "(Z)V",
        {"AdGeneratorService::viewWithoutAds: ERROR EngineActivity class is null", nullptr,
         "AdGeneratorService::viewWithoutAds: ERROR bookshelfInView method is null", QvLogLevel::Error},
        NQS::jni::ServiceMethod::Static);
    // Java is told even when scaleScene returned 0, for example because the layer already had the
    // wanted state.
    bookshelfInView.callVoid(static_cast<jboolean>(hide ? JNI_TRUE : JNI_FALSE));
    return duration;
}

float AdGeneratorService::scaleScene(bool showAds, engine::Scene* scene) {
    if (m_controller == nullptr) return 0.0f;
    if (!configured("scaleScene", "yes")) return 0.0f;
    engine::Director& director = engine::Director::instance();
    // A null scene selects both the running scene and the animated path. A scene passed in, even
    // the running one, is set at once and skips the check for an unchanged state.
    const bool animated = scene == nullptr;
    engine::Scene* target = animated ? director.getRunningScene() : scene;
    if (target == nullptr) return 0.0f;
    // Only a change of the running scene's state animates; a scene the state
    // was not set for (a new scene) is squeezed afresh.
    if (animated && showAds == m_bannerShown && m_bannerScene == target->objectId()) return 0.0f;
    // The layer is found by its tag, so a scene without a direct child tagged 1 is left alone and
    // its state is not recorded.
    engine::Node* layer = target->getChildByTag(kMainLayerTag);
    if (layer == nullptr) return 0.0f;

    float scaleY = 1.0f;
    float offsetY = 0.0f;
    if (showAds) {
        const float adHeight = getAdHeight();
        const float density = getDensity();
        qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::scaleScene: adHight %f density %f", adHeight, density);
        // Zero is also what a missing Java class, object or method gives. Leaving before the state
        // is stored means a later call tries again instead of taking the banner as already shown.
        if (adHeight == 0.0f || density == 0.0f) return 0.0f;
        engine::GLView* view = director.getOpenGLView();
        if (view == nullptr) return 0.0f;
        const bool landscape = configured("orientation", "landscape");
        const float frameExtent = verticalExtent(view->getFrameSize(), landscape);
        const float windowExtent = verticalExtent(director.getWinSizeInPixels(), landscape);
        // Guards the two divisions by frameExtent below.
        if (frameExtent <= 0.0f) return 0.0f;
        // With y pointing up, -1 moves the layer down, away from a banner at the top, and 1 moves
        // it up, away from one at the bottom.
        const float side = configured("showAdsAtTop", "yes") ? -1.0f : 1.0f;
        // With adHeight 50, density 2 and frameExtent 1000 the banner takes 100 of 1000, so scaleY
        // is 0.9. The offset is half the banner's height converted from frame to window size: with
        // windowExtent 500 it is 50 * 0.5 * 0.5 * 2 = 25, negative for a banner at the top.
        scaleY = 1.0f - (adHeight * density) / frameExtent;
        offsetY = side * adHeight * 0.5f * (windowExtent / frameExtent) * density;
    }

    // Every refusal has returned by now, so the fields describe a scaling that is really applied.
    // When restoring, scaleY is still 1 and offsetY 0 from their initial values.
    m_scaleX = 1.0f;
    m_scaleY = scaleY;
    m_bannerShown = showAds;
    // The id is kept instead of the pointer, so nothing here refers to a scene that may since have
    // been freed.
    m_bannerScene = target->objectId();
    if (!animated) {
        // A scene being prepared is not running, so its actions would wait
        // for it to enter: set it now.
        layer->setScaleX(1.0f);
        layer->setScaleY(scaleY);
        layer->setPosition(engine::Point{0.0f, offsetY});
        return 0.0f;
    }
    // Both actions get the same duration, so the squeeze and the shift end together; the returned
    // value tells the caller how long to wait.
    layer->runAction(engine::ScaleTo::create(kAnimatedScaling, 1.0f, scaleY));
    layer->runAction(QVMoveTo::create(kAnimatedScaling, engine::Point{0.0f, offsetY}));
    return kAnimatedScaling;
}

// Unlike scaleScene, this needs neither a controller nor the "scaleScene" setting, and it does not
// compare with the remembered state, so it animates even a layer already at full size.
void AdGeneratorService::scaleSceneToFullScreen() {
    m_scaleX = 1.0f;
    m_scaleY = 1.0f;
    engine::Scene* running = engine::Director::instance().getRunningScene();
    engine::Node* layer = running != nullptr ? running->getChildByTag(kMainLayerTag) : nullptr;
    if (layer == nullptr) return;
    layer->runAction(engine::ScaleTo::create(kAnimatedScaling, 1.0f, 1.0f));
    layer->runAction(QVMoveTo::create(kAnimatedScaling, engine::Point{0.0f, 0.0f}));
    // Recording the restored state lets the next scaleScene(true, nullptr) on this scene animate
    // again instead of returning early as unchanged.
    m_bannerShown = false;
    m_bannerScene = running->objectId();
}

float AdGeneratorService::getAdHeight() { return bannerMetric("getAdHeight"); }
float AdGeneratorService::getAdWidth() { return bannerMetric("getAdWidth"); }
float AdGeneratorService::getDensity() { return bannerMetric("getDensity"); }

bool AdGeneratorService::requestInterstitialAd() {
    NQS::jni::ServiceMethod call(kInterstitialClass, "requestInterstitialAd", "()Z",
                                 interstitialLines("requestInterstitialAd"));
    // The answer is the Java method's own boolean, unlike showInterstitialAd, whose Java method
    // returns nothing.
    return call.callBool();
}

bool AdGeneratorService::showInterstitialAd() {
    NQS::jni::ServiceMethod call(kInterstitialClass, "showInterstitialAd", "()V",
                                 interstitialLines("showInterstitialAd"));
    // The Java method is void, so ok() is the only source for the result. True means the call was
    // issued, not that an ad appeared.
    if (!call.ok()) return false;
    call.callVoid();
    return true;
}

bool AdGeneratorService::isInterstitialAdKeyConfigured() {
    return !NQS::ConfigurationService::instance()->get("interstitialAdKey").empty();
}

void AdGeneratorService::setActive(bool active) {
    qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::setActive %d", active ? 1 : 0);
}
void AdGeneratorService::reload() { qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::reload"); }
void AdGeneratorService::checkConfiguration() {
    qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::checkConfiguration");
}
void AdGeneratorService::copyRootViewController() {
    qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::copyRootViewController");
}
void AdGeneratorService::configurationUpdate() {
    qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::configurationUpdate");
}
void AdGeneratorService::inAppPurchaseCompleted() {
    qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::inAppPurchaseCompleted");
}
void AdGeneratorService::inAppPurchaseCancelled() {
    qvLog(QvLogLevel::Debug, "QV", "AdGeneratorService::inAppPurchaseCancelled");
}

void AdGeneratorService::onDebugAds(bool show) {
    if (m_controller == nullptr) return;
    // Set before viewWithoutAds, which may refuse to show: with SHOW_ADS_IN_SCENE at 2, m_hidden
    // still becomes false although no scaling runs.
    m_hidden = !show;
    // Written before the notification is posted, so a receiver that reads the variable finds the
    // new value.
    m_controller->setVar("adsBlockingViewShown", show ? 1.0f : 0.0f);
    m_controller->sendNotification(show ? "blockingViewAdded" : "blockingViewRemoved");
    viewWithoutAds(!show);
}

// Resets the fields in place and keeps the two notification entries, whereas the hook above
// deletes the whole object.
void AdGeneratorService::resetForTests() {
    m_hidden = false;
    m_scaleY = 1.0f;
    m_scaleX = 1.0f;
    m_bannerShown = false;
    m_bannerScene = 0;
    m_controller = nullptr;
    m_interstitialObserver = nullptr;
}

} // namespace qvServices
