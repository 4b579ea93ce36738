#include "shell/services/AppLauncher.h"

#include "nqs/jni/ServiceMethod.h"

namespace {

const char* const kLauncher = "com/brevlin/mobile/services/AppLauncherService";

NQS::jni::MissingLines lines(const char* methodMissing) {
    return {"ERROR AppLauncherServiceClass is null\n", "ERROR AppLauncherService is null\n", methodMissing};
}

} // namespace

void AppLauncher::OpenApp(const std::string& appId, const std::string& link, const std::string&) {
    qvLog(QvLogLevel::Debug, "QV", "AppLauncher::OpenApp(%s, %s) --->", appId.c_str(), link.c_str());
    NQS::jni::ServiceMethod call(kLauncher, "OpenApp", "(Ljava/lang/String;Ljava/lang/String;)V",
                                 lines("ERROR getOpenAppMethodId is null\n"));
    call.callVoid(call.string(appId), call.string(link));
}

void AppLauncher::openStoreApp() {
    NQS::jni::ServiceMethod call(kLauncher, "openStoreApp", "()V", lines("ERROR getOpenStoreAppMethodId is null\n"));
    call.callVoid();
}

bool AppLauncher::isLocalApp(const std::string& appId) {
    NQS::jni::ServiceMethod call(kLauncher, "isLocalApp", "(Ljava/lang/String;)Z",
                                 lines("ERROR getIsLocalAppMethodId is null\n"));
    return call.callBool(call.string(appId));
}
