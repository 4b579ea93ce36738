// The web view's callbacks (class
// com.brevlin.mobile.services.webview.WebViewJniBridge): the close and the
// app's own URLs are queued for the GL thread; the design size and whether a
// URL is the app's answer at once.
#include "shell/jni/DesignResolution.h"
#include "shell/jni/ShellExport.h"
#include "shell/webview/WebViewService.h"

#include <jni.h>

#include <string>

#define WEBVIEW_EXPORT(m) Java_com_brevlin_mobile_services_webview_WebViewJniBridge_##m
#define WEBVIEW_NAME(m) "Java_com_brevlin_mobile_services_webview_WebViewJniBridge_" #m

using qvServices::CWebViewService;
using qvServices::exports::answer;
using qvServices::exports::copyNullableString;
using qvServices::exports::copyStringArray;
using qvServices::exports::queue;
using qvServices::exports::Task;

extern "C" {

JNIEXPORT void JNICALL WEBVIEW_EXPORT(onWebViewClosed)(JNIEnv* env, jclass, jstring closeSound, jboolean showAds) {
    queue(WEBVIEW_NAME(onWebViewClosed), [&]() -> Task {
        auto sound = copyNullableString(env, closeSound);
        const bool show = showAds == JNI_TRUE;
        return [sound, show] { CWebViewService::instance()->onWebViewClosed(sound, show); };
    });
}

JNIEXPORT jfloat JNICALL WEBVIEW_EXPORT(getDesignResolutionWidth)(JNIEnv*, jclass) {
    return answer(WEBVIEW_NAME(getDesignResolutionWidth), 0.0f, [] { return qvServices::DesignResolution::width(); });
}

JNIEXPORT jfloat JNICALL WEBVIEW_EXPORT(getDesignResolutionHeight)(JNIEnv*, jclass) {
    return answer(WEBVIEW_NAME(getDesignResolutionHeight), 0.0f, [] { return qvServices::DesignResolution::height(); });
}

JNIEXPORT jboolean JNICALL WEBVIEW_EXPORT(shouldOverrideUrlLoading)(JNIEnv* env, jclass, jstring scheme,
                                                                    jobjectArray keys, jobjectArray values) {
    return answer(WEBVIEW_NAME(shouldOverrideUrlLoading), static_cast<jboolean>(JNI_FALSE), [&]() -> jboolean {
        auto name = copyNullableString(env, scheme);
        // Decided here from the scheme alone; the Java side loads any other URL itself.
        if (!name || !CWebViewService::isAppScheme(*name)) return JNI_FALSE;
        auto pageKeys = copyStringArray(env, keys);
        auto pageValues = copyStringArray(env, values);
        NQS::GlThreadQueue::instance().post([scheme = *name, pageKeys, pageValues] {
            CWebViewService::instance()->shouldOverrideUrlLoading(scheme, pageKeys, pageValues);
        });
        return JNI_TRUE;
    });
}

} // extern "C"
