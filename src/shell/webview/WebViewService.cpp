#include "shell/webview/WebViewService.h"

#include "core/log/qvLog.h"
#include "nqs/jni/ServiceMethod.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/CMService.h"
#include "nqs/services/QVSimpleAudioEngine.h"
#include "shell/ads/AdGeneratorService.h"

#include <engine/Dictionary.h>
#include <engine/Director.h>
#include <engine/Object.h>
#include <engine/Scheduler.h>
#include <engine/String.h>

#include <algorithm>

namespace qvServices {

namespace {

constexpr const char* kServiceClass = "com/brevlin/mobile/services/webview/WebViewService";
constexpr const char* kServiceMissing = "JNI: Couldnt find WebViewService service. Will crash!";

// The delayed step that shows the banner again; releases itself once it ran.
class viewWithoutAdsCall : public engine::Object {
public:
    static void start(float delay) {
        auto* step = new viewWithoutAdsCall();
        engine::Director::instance().getScheduler()->scheduleOnce(
            step, "run", [step](float) { step->run(); }, delay);
    }

private:
    ~viewWithoutAdsCall() override { engine::Director::instance().getScheduler()->forgetTarget(this); }
    void run() {
        AdGeneratorService::instance()->viewWithoutAds(false);
        release();
    }
};

} // namespace

bool WebViewServiceProxy::openWebViewWithUrl(const std::string& url, float value1, float value2, float value3,
                                             float value4, float value5, float value6, const std::string& closeImage,
                                             const std::string& sound) {
    NQS::jni::ServiceMethod call(
        kServiceClass, "openWebViewWithUrl", "(Ljava/lang/String;FFFFFFLjava/lang/String;Ljava/lang/String;)V",
        {kServiceMissing, kServiceMissing, "JNI: Couldnt find openWebViewWithUrl method", QvLogLevel::Error});
    return call.callVoid(call.string(url), value1, value2, value3, value4, value5, value6, call.string(closeImage),
                         call.string(sound));
}

CWebViewService* CWebViewService::instance() {
    static CWebViewService* const shared = new CWebViewService();
    return shared;
}

bool CWebViewService::openWebView(const std::string& url, const WebViewParams& params) {
    return WebViewServiceProxy().openWebViewWithUrl(url, params.value1, params.value2, params.value3, params.value4,
                                                    params.value5, params.value6, params.closeButtonImage,
                                                    params.tapSound);
}

bool CWebViewService::openWebViewWithLocalFile(const std::string& path, const WebViewParams& params) {
    return openWebView("file:///android_asset/" + path, params);
}

void CWebViewService::onWebViewClosed(const std::optional<std::string>& closeSound, bool showAds) {
    NQS::NotificationCenter::m_sharedInstance.postNotification("WebViewClosed");
    if (showAds) viewWithoutAdsCall::start(0.1f);
    if (closeSound && !closeSound->empty())
        qvSimpleAudioEngine::QVSimpleAudioEngine::sharedEngine()->playEffect(*closeSound, 1, "-1");
}

bool CWebViewService::isAppScheme(const std::string& scheme) { return scheme == "moreapps" || scheme == "rate"; }

bool CWebViewService::shouldOverrideUrlLoading(const std::string& scheme,
                                               const std::vector<std::optional<std::string>>& keys,
                                               const std::vector<std::optional<std::string>>& values) {
    if (!isAppScheme(scheme)) return false;
    engine::Dictionary* payload = engine::Dictionary::create();
    const std::size_t pairs = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        if (keys[i] && values[i]) payload->setObject(engine::String::create(*values[i]), *keys[i]);
    }
    // Last, so a page's own "scheme" pair cannot hide the real one.
    payload->setObject(engine::String::create(scheme), "scheme");
    NQS::NotificationCenter::m_sharedInstance.postNotification("WebViewURLClicked", NQS::NotificationData(payload));
    return true;
}

bool WebViewHelper::openWebView(const std::string& path) { return openWebView(path, WebViewParams(), true); }

bool WebViewHelper::openWebView(const std::string& pathOrUrl, const WebViewParams& params, bool isLocalFile) {
    if (!isLocalFile) return CWebViewService::instance()->openWebView(pathOrUrl, params);
    std::string resolved = NQS::CMService::lookForFile(pathOrUrl);
    if (resolved.empty()) {
        qvLog(QvLogLevel::Error, "QV", "WebViewHelper::openWebView: %s cannot be found; nothing opens",
              pathOrUrl.c_str());
        return false;
    }
    const std::string resourcePath = NQS::CMService::getResourcePath();
    if (!resourcePath.empty() && resolved.compare(0, resourcePath.size(), resourcePath) == 0)
        resolved.erase(0, resourcePath.size());
    return CWebViewService::instance()->openWebViewWithLocalFile(resolved, params);
}

} // namespace qvServices
