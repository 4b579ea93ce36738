// The house-ads request of the Java banner service (class
// com.brevlin.mobile.services.AdGeneratorService): a synchronous crossing.
// The calling Java thread waits for the GL thread's answer and writes it into
// the three String fields of the calling object.
#include "shell/houseads/HouseAdsService.h"
#include "shell/jni/ShellExport.h"

#include <jni.h>

namespace {

void setStringField(JNIEnv* env, jobject target, jclass type, const char* name, const std::string& value) {
    jfieldID field = env->GetFieldID(type, name, "Ljava/lang/String;");
    if (field == nullptr) {
        NQS::jni::clearException(env);
        qvLog(QvLogLevel::Error, "QV", "AdGeneratorService::getHouseAd: ERROR field %s is missing", name);
        return;
    }
    NQS::jni::LocalRef<jstring> text(env, NQS::jni::newString(env, value.c_str()));
    env->SetObjectField(target, field, text.get());
}

} // namespace

extern "C" JNIEXPORT void JNICALL Java_com_brevlin_mobile_services_AdGeneratorService_getHouseAd(JNIEnv* env,
                                                                                                 jobject self) {
    qvServices::exports::onCallingThread("Java_com_brevlin_mobile_services_AdGeneratorService_getHouseAd", [&] {
        if (self == nullptr) return;
        qvServices::HouseAdsService* service = qvServices::HouseAdsService::instanceForRequest();
        if (service == nullptr) return;
        qvServices::HouseAdsService::Answer answer;
        if (!service->requestHouseAd(answer)) return;
        NQS::jni::LocalRef<jclass> type(env, env->GetObjectClass(self));
        if (type.get() == nullptr) return;
        setStringField(env, self, type.get(), "mCurrentHouseAdPath", answer.path);
        setStringField(env, self, type.get(), "mCurrentHouseAdLink", answer.link);
        setStringField(env, self, type.get(), "mCurrentHouseAdBundleId", answer.bundleId);
    });
}
