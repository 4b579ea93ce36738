// The publishing SDK's delegate events (class
// com.brevlin.mobile.services.ZORBDelegateWrapperJni): each becomes a
// notification, posted on the GL thread at the next drain, that the
// rewarded-ad and info-page helpers of the pet screens observe; the shelf's
// house-ads configuration goes to the house ads.
#include "shell/houseads/HouseAdsServiceWrapper.h"
#include "shell/jni/ShellExport.h"

#include <jni.h>

#define ZORB_EXPORT(m) Java_com_brevlin_mobile_services_ZORBDelegateWrapperJni_##m
#define ZORB_NAME(m) "Java_com_brevlin_mobile_services_ZORBDelegateWrapperJni_" #m

using qvServices::exports::queueNotification;

extern "C" {

JNIEXPORT void JNICALL ZORB_EXPORT(adIsReady)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(adIsReady), "Rewarded Ad Is Ready");
}

JNIEXPORT void JNICALL ZORB_EXPORT(adIsNotReady)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(adIsNotReady), "Rewarded Ad Is Not Ready");
}

JNIEXPORT void JNICALL ZORB_EXPORT(adWillShow)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(adWillShow), "Rewarded Ad Will Show");
}

JNIEXPORT void JNICALL ZORB_EXPORT(adDidClose)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(adDidClose), "Rewarded Ad Did Close");
}

JNIEXPORT void JNICALL ZORB_EXPORT(adShouldReward)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(adShouldReward), "Rewarded Ad Should Reward");
}

JNIEXPORT void JNICALL ZORB_EXPORT(adShouldNotReward)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(adShouldNotReward), "Rewarded Ad Should Not Reward");
}

JNIEXPORT void JNICALL ZORB_EXPORT(appshelfWillShow)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(appshelfWillShow), "Appshelf Will Show");
}

JNIEXPORT void JNICALL ZORB_EXPORT(appshelfDidClose)(JNIEnv*, jclass) {
    queueNotification(ZORB_NAME(appshelfDidClose), "Appshelf Did Close");
}

// The shelf has its house-ads configuration: the house ads take it.
JNIEXPORT void JNICALL ZORB_EXPORT(appshelfLocationLoaded)(JNIEnv*, jclass) {
    qvServices::exports::queue(ZORB_NAME(appshelfLocationLoaded), [] {
        return [] { qvServices::HouseAdsServiceWrapper::getInstance()->initFromAppshelf(); };
    });
}

} // extern "C"
