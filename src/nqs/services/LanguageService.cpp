/*
 * Asks the Java language service for the preferred language and returns it as a C string kept in a
 * shared ring, so callers free nothing.
 */
#include "nqs/services/LanguageService.h"

#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvLog.h"

namespace NQS {

const char* LanguageService::getPreferredLanguage() {
    qvLog(QvLogLevel::Debug, "QV", "LanguageService::getPreferredLanguage --->");
    jni::ServiceMethod call("com/brevlin/mobile/services/LanguageService", "getPreferredLanguage",
                            "()Ljava/lang/String;",
                            {"LanguageService::getPreferredLanguage: ERROR languageServiceClass is null\n",
                             "LanguageService::getPreferredLanguage: ERROR languageService is null\n",
                             "LanguageService::getPreferredLanguage: ERROR getPreferredLanguageMethod is null\n"});
    // Ends here when the class, object or method was not found; the closing trace line is then
    // missing from the log.
    if (!call.ok()) {
        return nullptr;
    }
    // The owned Java reference goes straight to the converter, so nothing here has to delete it.
    const char* language = getStringFromJStringAndFreeMemory(static_cast<jstring>(call.callObjectOwned()));
    qvLog(QvLogLevel::Debug, "QV", "LanguageService::getPreferredLanguage <---");
    return language;
}

} // namespace NQS
