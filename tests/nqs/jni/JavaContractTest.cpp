// Every Java method the library calls exists in the app's Java side with the
// exact signature the library uses (a mismatch fails on a device only when
// that call is made).
#include "JvmHarness.h"

#include <gtest/gtest.h>

namespace {

// Looks each method up through JNI just as native code would, without calling it. That proves the
// name, the parameter and return types and the static or instance kind, but nothing about what the
// method does. When a call in the library gains, loses or changes a signature, its row has to
// change with it, because the table is written by hand and is not derived from the calls.
TEST(JavaContract, EveryCalledMethodExists) {
    // A package prefix, to which rows add a class name, while the next constant is a complete
    // class name. JNI's FindClass wants slashes between the parts, not the dots of Java source.
    const std::string svc = "com/brevlin/mobile/services/";
    const std::string sound = "org/engine2d/lib/EngineSound";
    const struct {
        // An owning string, since most rows build it by joining the prefix and a class name. The
        // other two texts are literals, which live as long as the program.
        std::string className;
        const char* name;
        // The return type takes part in the match: a Java method changed from void to boolean is
        // no longer found under its old signature, even if its parameters stay the same.
        const char* signature;
        // JNI has separate lookups for the two kinds, and neither finds a method of the other.
        // Making a Java method static, or no longer static, therefore breaks native callers
        // although its signature is unchanged.
        bool isStatic;
    } methods[] = {
        {svc + "di/DI", "getRootInjector", "()Lcom/google/inject/Injector;", true},
        {"com/google/inject/Injector", "getInstance", "(Ljava/lang/Class;)Ljava/lang/Object;", false},
        {svc + "KeyValueStorage", "hasKey", "(Ljava/lang/String;)Z", false},
        {svc + "KeyValueStorage", "readKeyValue", "(Ljava/lang/String;)Ljava/lang/String;", false},
        {svc + "KeyValueStorage", "writeKeyValue", "(Ljava/lang/String;Ljava/lang/String;)Z", false},
        {svc + "KeyValueStorage", "deleteKeyValue", "(Ljava/lang/String;)Z", false},
        {svc + "KeyValueStorage", "getApplicationName", "()Ljava/lang/String;", false},
        {svc + "ConfigurationService", "get", "(Ljava/lang/String;)Ljava/lang/String;", false},
        {svc + "ConfigurationService", "getApplicationLink", "()Ljava/lang/String;", false},
        {svc + "ConfigurationService", "getS3ConfigPath", "()Ljava/lang/String;", false},
        {svc + "ConfigurationService", "gotAllConfigurationFiles", "()Z", false},
        {svc + "ConfigurationService", "loadExteranlConfigFiles", "()V", false},
        {svc + "UserDataService", "get", "(Ljava/lang/String;)Ljava/lang/String;", false},
        {svc + "UserDataService", "get", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", false},
        {svc + "UserDataService", "put", "(Ljava/lang/String;Ljava/lang/String;)V", false},
        {svc + "UserDataService", "put", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", false},
        {svc + "UserDataService", "remove", "(Ljava/lang/String;)V", false},
        {svc + "UserDataService", "save", "()V", false},
        {svc + "UserDataService", "isUpdate", "()Z", false},
        {svc + "RepositoryService", "lookForLangSpecificFileName", "(Ljava/lang/String;)Ljava/lang/String;", false},
        {svc + "RepositoryService", "checkFileExistenceInAssets", "(Ljava/lang/String;)Z", false},
        {svc + "RepositoryService", "resolveFilenameInExternalFilesDir", "(Ljava/lang/String;)Ljava/lang/String;",
         false},
        {svc + "RepositoryService", "resolveFilename", "(Ljava/lang/String;)Ljava/lang/String;", false},
        {svc + "RepositoryService", "getResourcePath", "()Ljava/lang/String;", false},
        {svc + "RepositoryService", "getFileContent", "(Ljava/lang/String;)Ljava/lang/String;", false},
        {svc + "RepositoryService", "getDirContents", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
         false},
        {svc + "RepositoryService", "deleteDirectory", "(Ljava/lang/String;)V", false},
        {svc + "RepositoryService", "getCacheDirPath", "()Ljava/lang/String;", false},
        {svc + "RepositoryService", "createDir", "(Ljava/lang/String;)V", false},
        {svc + "RepositoryService", "deleteFile", "(Ljava/lang/String;)Z", false},
        {svc + "RepositoryService", "renameFile", "(Ljava/lang/String;Ljava/lang/String;)V", false},
        {svc + "RepositoryService", "copyFile", "(Ljava/lang/String;Ljava/lang/String;Z)Z", false},
        {svc + "RepositoryService", "getBundleID", "()Ljava/lang/String;", false},
        {svc + "RepositoryService", "open", "(Ljava/lang/String;)Landroid/graphics/Bitmap;", false},
        {svc + "RepositoryService", "getWidth", "(Landroid/graphics/Bitmap;)I", false},
        {svc + "RepositoryService", "getHeight", "(Landroid/graphics/Bitmap;)I", false},
        {svc + "RepositoryService", "getPixels", "(Landroid/graphics/Bitmap;[I)V", false},
        {svc + "RepositoryService", "close", "(Landroid/graphics/Bitmap;)V", false},
        {svc + "ApplicationService", "getExternalFilesDir", "()Ljava/io/File;", false},
        {svc + "NotificationService", "postNotification", "(Ljava/lang/String;)V", false},
        {svc + "EmailComposerService", "canSave", "()Z", false},
        {svc + "GoogleServiceBridge", "submitScore", "(Ljava/lang/String;I)Z", false},
        {svc + "GoogleServiceBridge", "showLeaderboards", "(Ljava/lang/String;)Z", false},
        {svc + "GoogleServiceBridge", "submitAchievements", "(Ljava/lang/String;I)Z", false},
        {svc + "GoogleServiceBridge", "showAchievements", "()Z", false},
        {svc + "GoogleServiceBridge", "revealAchievement", "(Ljava/lang/String;)Z", false},
        {svc + "GoogleServiceBridge", "unlockAchievement", "(Ljava/lang/String;)Z", false},
        {svc + "GoogleServiceBridge", "fullConnect", "()V", false},
        {svc + "RewardedAdsServiceBridge", "isAdReady", "()Z", false},
        {svc + "RewardedAdsServiceBridge", "isAdPlaying", "()Z", false},
        {svc + "RewardedAdsServiceBridge", "showAd", "()V", false},
        {svc + "S3Service", "loadRemoteResource", "(Ljava/lang/String;Ljava/lang/String;)V", false},
        {svc + "S3Service", "hasNetwork", "()Z", false},
        {svc + "AnalyticsService", "logEvent", "(Ljava/lang/String;Z)V", false},
        {svc + "AnalyticsService", "logEventWithParam", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
         false},
        {svc + "AnalyticsService", "logEventWithParam2",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", false},
        {svc + "AnalyticsService", "logEventWithParam3",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;Ljava/lang/String;Z)V",
         false},
        {svc + "AnalyticsService", "logEventWithParams", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V",
         false},
        {svc + "AnalyticsService", "endTimedEvent", "(Ljava/lang/String;)V", false},
        {svc + "AnalyticsService", "sendView", "(Ljava/lang/String;)V", false},
        {svc + "LanguageService", "getPreferredLanguage", "()Ljava/lang/String;", false},
        {"com/brevlin/zorbkit/core/ServiceManager", "instance", "()Lcom/brevlin/zorbkit/core/ServiceManager;", true},
        {"com/brevlin/zorbkit/core/ServiceManager", "getGameLevelData",
         "()Lcom/brevlin/zorbkit/services/GameLevelData;", false},
        {"com/brevlin/zorbkit/services/GameLevelData", "getDataFileContent", "(Ljava/lang/String;)Ljava/lang/String;",
         false},
        {"com/brevlin/zorbkit/services/GameLevelData", "init", "(Ljava/lang/String;Ljava/lang/String;)V", false},
        {"com/brevlin/zorbkit/services/GameLevelData", "setLanguage", "(Ljava/lang/String;)V", false},
        {"java/io/File", "getAbsolutePath", "()Ljava/lang/String;", false},
        {"org/engine2d/lib/EngineActivity", "setMultipleTouchEnabled", "(Z)V", true},
        {"org/engine2d/lib/EngineActivity", "isMultipleTouchEnabled", "()Z", true},
        {"org/engine2d/lib/EngineActivity", "setState", "(I)V", true},
        {"org/engine2d/lib/EngineActivity", "exitApplication", "()V", true},
        {"org/engine2d/lib/EngineActivity", "exitAppAfterCallback", "()V", true},
        {"org/engine2d/lib/EngineActivity", "checkAppPermissionsHandler", "()V", true},
        {"org/engine2d/lib/EngineActivity", "onBackOldBehaviorHandler", "()V", true},
        {"org/engine2d/lib/EngineActivity", "initProductsIfNeeded", "()V", true},
        {sound, "playBackgroundMusic", "(Ljava/lang/String;ZF)V", true},
        {sound, "preloadBackgroundMusic", "(Ljava/lang/String;)V", true},
        {sound, "stopBackgroundMusic", "()V", true},
        {sound, "pauseBackgroundMusic", "()V", true},
        {sound, "resumeBackgroundMusic", "()V", true},
        {sound, "rewindBackgroundMusic", "()V", true},
        {sound, "isBackgroundMusicPlaying", "()Z", true},
        {sound, "getBackgroundMusicVolume", "()F", true},
        {sound, "setBackgroundMusicVolume", "(F)V", true},
        {sound, "getEffectsVolume", "()F", true},
        {sound, "setEffectsVolume", "(F)V", true},
        {sound, "playEffectWithPitch", "(Ljava/lang/String;FFFILjava/lang/String;)I", true},
        {sound, "getFileDuration", "(Ljava/lang/String;)F", true},
        {sound, "stopEffect", "(I)V", true},
        {sound, "pauseEffect", "(ILjava/lang/String;)V", true},
        {sound, "resumeEffect", "(I)V", true},
        {sound, "pauseAllEffects", "()V", true},
        {sound, "resumeAllEffects", "()V", true},
        {sound, "setEffectVolume", "(IF)V", true},
        {sound, "setEffectPitch", "(IF)V", true},
        {sound, "stopEffects", "([II)V", true},
        {sound, "preloadEffect", "(Ljava/lang/String;)V", true},
        {sound, "unloadEffect", "(Ljava/lang/String;)V", true},
        {sound, "end", "()V", true},
        {sound, "setOffsetTime", "(F)V", true},
        {sound, "playEffect", "(ILjava/lang/String;)I", true},
        {sound, "playEffectWithVolume", "(Ljava/lang/String;IF)I", true},
    };
    JNIEnv* env = javatest::env();
    for (const auto& m : methods) {
        // For an unknown class this gives null and leaves a Java exception pending.
        jclass type = env->FindClass(m.className.c_str());
        // Ends the test at the first class that cannot be found, because the method lookups must
        // not be given a null class. Rows after it then go unchecked until that class is back.
        ASSERT_NE(type, nullptr) << m.className;
        // A lookup that finds no match returns null and raises NoSuchMethodError. Instance methods
        // inherited from a superclass count as found, as they would for a real call.
        jmethodID id = m.isStatic ? env->GetStaticMethodID(type, m.name, m.signature)
                                  : env->GetMethodID(type, m.name, m.signature);
        // Does not stop the loop, so one run reports all the methods that do not match. The
        // message joins class, name and signature into one text, such as
        // java/io/File.getAbsolutePath()Ljava/lang/String;.
        EXPECT_NE(id, nullptr) << m.className << "." << m.name << m.signature;
        // A failed lookup leaves its exception pending, and most JNI functions, FindClass among
        // them, may not be called in that state. Without this line one mismatch would spoil the
        // rows that follow. With no exception pending it does nothing.
        env->ExceptionClear();
        // Each turn makes a new local reference, even for a class seen before, and it would
        // otherwise last until control returns to Java. JNI promises room for only 16 of them
        // unless more are asked for, and the table is far longer. The method id is not a reference
        // and needs no release.
        env->DeleteLocalRef(type);
    }
}

} // namespace
