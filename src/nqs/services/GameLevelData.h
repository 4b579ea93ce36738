// Named level-data documents from the publishing SDK's Java side, handed over
// as object-core dictionaries: the pet model builds itself from
// getData("GameModelConfiguration"), the mini-game launcher fetches each
// game's configuration the same way. The Java side answers a document's
// property-list text; it is parsed here from memory.
//
// Every line is written to the platform log at error priority with the tag
// "GameLevelData". Call setVM first (the application delegate does at launch).
#pragma once

#include <jni.h>

#include <string>

namespace qvzorb {
class QVDictionary;
}

class GameLevelData {
public:
    // The VM every other operation uses; set once.
    static void setVM(JavaVM* vm);

    // The document, autoreleased into the object core's pool (retain it to
    // keep it); null when the Java side has no such document, its text holds
    // no dictionary, or the service cannot be reached. The dictionary belongs
    // to the calling thread.
    static qvzorb::QVDictionary* getData(const char* name);
    // Language and base directory for later reads.
    static void init(const char* language, const char* baseDir);
    // Language for later reads.
    static void setLanguage(const char* language);

private:
    static JNIEnv* getJNIEnv();
    // The level-data class and service object (local references for the
    // caller to delete); false, with everything released, on failure.
    static bool getGameLevelDataObject(JNIEnv* env, jclass& gameLevelDataClass, jobject& serviceObject);
    // Finds the service object and its method, then returns call(env,
    // service, method); logs failedLine when the service cannot be reached and
    // missingLine when the method is missing, and gives false for either.
    template <typename Call>
    static bool callService(const char* methodName, const char* signature, const std::string& failedLine,
                            const std::string& missingLine, Call call);
};
