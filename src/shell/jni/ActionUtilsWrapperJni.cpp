// The app's general callbacks into the game (class
// com.brevlin.mobile.services.ActionUtilsWrapperJni): the variable store and a
// few other questions answered on the calling thread, everything else queued
// for the GL thread.
#include "core/log/CVarsContainer.h"
#include "nqs/notification/NotificationCenter.h"
#include "nqs/services/UserDataService.h"
#include "nqs/wallet/WalletManager.h"
#include "shell/ads/AdGeneratorService.h"
#include "shell/ads/ChartboostService.h"
#include "shell/appshelf/AppshelfService.h"
#include "shell/jni/ShellExport.h"

#include <jni.h>

#include <string>

// Carries calls from one Java class into the engine by three routes. Entries whose effect or
// answer must be in place on return run their body at once through onCallingThread or answer. The
// others go through queue, which copies their arguments now and acts later on the GL thread, or
// through queueNotification, which needs nothing but a name. Ad callbacks look up their observer
// at the moment they use it, so one that goes away between the Java call and the task is not
// called. The two ad close entries also run while the game is paused.
#define ACTION_UTILS_EXPORT(m) Java_com_brevlin_mobile_services_ActionUtilsWrapperJni_##m
// The # makes text of the method name alone and the neighbouring literals join, so setVar gives
// its whole exported symbol as a string. Java finds a native method by that symbol, so a change of
// package or class must be made in both macros.
#define ACTION_UTILS_NAME(m) "Java_com_brevlin_mobile_services_ActionUtilsWrapperJni_" #m

using qvServices::exports::answer;
using qvServices::exports::onCallingThread;
using qvServices::exports::queue;
using qvServices::exports::queueNotification;
using qvServices::exports::Task;
using qvServices::exports::WhenPaused;

namespace {

// Asks the service anew on each call and keeps no pointer. The result may be null, so callers test
// it.
NQS::INotification* chartboostObserver() {
    return qvServices::ChartboostService::instance()->getOnChartboostResponseReceiveObserver();
}

NQS::INotification* interstitialObserver() {
    return qvServices::AdGeneratorService::instance()->getOnInterstitialAdReceiveObserver();
}

} // namespace

extern "C" {

// The variable store -------------------------------------------------------------

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(setVar)(JNIEnv* env, jclass, jstring name, jfloat value) {
    onCallingThread(ACTION_UTILS_NAME(setVar), [&] {
        // Without this test copyString would turn null into the empty string, and a variable with
        // an empty name would be set.
        if (name == nullptr) {
            qvLog(QvLogLevel::Error, "QV", "ActionUtilsWrapperJni::setVar: a variable without a name is not set");
            return;
        }
        NQS::CVarsContainer::instance()->setVar(NQS::jni::copyString(env, name), value);
    });
}

JNIEXPORT jfloat JNICALL ACTION_UTILS_EXPORT(getVar)(JNIEnv* env, jclass, jstring name) {
    // 0 also stands for a null name and for a body that threw, so Java cannot tell these from a
    // variable that holds 0.
    return answer(ACTION_UTILS_NAME(getVar), 0.0f, [&] {
        return name == nullptr ? 0.0f : NQS::CVarsContainer::instance()->getFloatVar(NQS::jni::copyString(env, name));
    });
}

// Notifications ------------------------------------------------------------------

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(adsBlockingViewAdded)(JNIEnv*, jclass) {
    queueNotification(ACTION_UTILS_NAME(adsBlockingViewAdded), "blockingViewAdded");
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(adsBlockingViewRemoved)(JNIEnv*, jclass) {
    queueNotification(ACTION_UTILS_NAME(adsBlockingViewRemoved), "blockingViewRemoved");
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(inAppPurchaseComplete)(JNIEnv*, jclass) {
    // Announces only: newPurchase posts the same "2034", but after it has handed the product to
    // the wallet.
    queueNotification(ACTION_UTILS_NAME(inAppPurchaseComplete), "2034");
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(inAppPurchaseRefund)(JNIEnv*, jclass) {
    queueNotification(ACTION_UTILS_NAME(inAppPurchaseRefund), "2033");
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(inAppPurchaseFailed)(JNIEnv*, jclass) {
    queueNotification(ACTION_UTILS_NAME(inAppPurchaseFailed), "2032");
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(newPurchase)(JNIEnv* env, jclass, jstring productId) {
    queue(ACTION_UTILS_NAME(newPurchase), [&]() -> Task {
        // productId is a local reference that ends with this call, so the text is copied before
        // the task is built. A null id reaches the wallet as an empty string.
        std::string product = NQS::jni::copyString(env, productId);
        // One task, so the coins are there when the screens hear of the purchase.
        return [product] {
            NQS::WalletManager::instance()->newPurchase(product.c_str());
            NQS::NotificationCenter::m_sharedInstance.postNotification("2034");
        };
    });
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(onBackPressed)(JNIEnv*, jclass) {
    queueNotification(ACTION_UTILS_NAME(onBackPressed), "backButtonPressed");
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(notifyCameraTookPicture)(JNIEnv*, jclass) {
    queueNotification(ACTION_UTILS_NAME(notifyCameraTookPicture), "CameraTookPicture");
}

// Screens --------------------------------------------------------------------------

JNIEXPORT jint JNICALL ACTION_UTILS_EXPORT(getSceneIndex)(JNIEnv*, jclass) {
    return answer(ACTION_UTILS_NAME(getSceneIndex), 0, [] { return 0; });
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(showExitDialog)(JNIEnv*, jclass) {
    onCallingThread(ACTION_UTILS_NAME(showExitDialog), [] {});
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(hideExitDialog)(JNIEnv*, jclass) {
    onCallingThread(ACTION_UTILS_NAME(hideExitDialog), [] {});
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(scaleScene)(JNIEnv*, jclass) {
    onCallingThread(ACTION_UTILS_NAME(scaleScene), [] {});
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(scaleSceneToFullScreen)(JNIEnv*, jclass) {
    // The service is fetched inside the task, so instance() too is called on the GL thread.
    queue(ACTION_UTILS_NAME(scaleSceneToFullScreen),
          []() -> Task { return [] { qvServices::AdGeneratorService::instance()->scaleSceneToFullScreen(); }; });
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(startBookshelf)(JNIEnv*, jclass) {
    onCallingThread(ACTION_UTILS_NAME(startBookshelf), [] {
        // Only the exact text "yes" opens the shelf; "Yes" or "1" does not.
        if (NQS::UserDataService::instance()->get("zorbMoreAppsReady") == "yes")
            qvServices::AppshelfService::instance()->showAppshelf("moreApps");
    });
}

// Ad networks --------------------------------------------------------------------

JNIEXPORT jboolean JNICALL ACTION_UTILS_EXPORT(onChartboostLoad)(JNIEnv* env, jclass, jstring location,
                                                                 jboolean loaded) {
    // The cast makes Result a jboolean; JNI_FALSE alone is an int constant and would give the
    // template another type. The observer is called on Java's thread here, because the answer
    // cannot wait for the GL thread.
    return answer(ACTION_UTILS_NAME(onChartboostLoad), static_cast<jboolean>(JNI_FALSE), [&]() -> jboolean {
        // The Java side decides from the answer whether to show what it loaded.
        NQS::INotification* observer = chartboostObserver();
        if (observer == nullptr) return JNI_FALSE;
        const std::string where = NQS::jni::copyString(env, location);
        return observer->onChartboostLoad(where.c_str(), loaded == JNI_TRUE) ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(onChartboostClose)(JNIEnv* env, jclass, jstring location) {
    queue(
        ACTION_UTILS_NAME(onChartboostClose),
        [&]() -> Task {
            std::string where = NQS::jni::copyString(env, location);
            // Captured by value, since the builder's locals are gone when the task runs. The
            // pointer from c_str() is good only while the task lives, so an observer that keeps
            // the text must copy it.
            return [where] {
                if (NQS::INotification* observer = chartboostObserver()) observer->onChartboostClose(where.c_str());
            };
        },
        0.0f, WhenPaused::Run); // the ad paused the game; its close must not wait for a resume
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(onChartboostCached)(JNIEnv* env, jclass, jstring location) {
    // Unlike the close, this news keeps the default WhenPaused::Wait and arrives after the resume.
    queue(ACTION_UTILS_NAME(onChartboostCached), [&]() -> Task {
        std::string where = NQS::jni::copyString(env, location);
        return [where] {
            if (NQS::INotification* observer = chartboostObserver()) observer->onChartboostCached(where.c_str());
        };
    });
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(onInterstitialAdReceived)(JNIEnv*, jclass, jboolean received) {
    queue(ACTION_UTILS_NAME(onInterstitialAdReceived), [&]() -> Task {
        const bool wasReceived = received == JNI_TRUE;
        return [wasReceived] {
            if (NQS::INotification* observer = interstitialObserver()) observer->onInterstitialAdReceived(wasReceived);
        };
    });
}

JNIEXPORT void JNICALL ACTION_UTILS_EXPORT(onInterstitialAdClose)(JNIEnv*, jclass) {
    // The 0.0f is there only to reach the last parameter; with WhenPaused::Run the delay is
    // ignored.
    queue(
        ACTION_UTILS_NAME(onInterstitialAdClose),
        []() -> Task {
            return [] {
                if (NQS::INotification* observer = interstitialObserver()) observer->onInterstitialAdClose();
            };
        },
        0.0f, WhenPaused::Run);
}

} // extern "C"
