/*
 * Asks one Java object about files and folders. The constructor fetches the environment, class and
 * object; each operation then finds its method, builds Java strings, calls, and clears a Java
 * exception before trusting the result. Questions answered with text share callString, the others
 * do these steps themselves. A JNI environment and a local reference belong to one thread, so an
 * instance must be used and destroyed on the thread that made it.
 */
#include "nqs/services/RepositoryService.h"

#include "nqs/jni/JavaArguments.h"
#include "nqs/jni/JniHelper.h"
#include "nqs/jni/VMService.h"
#include "core/log/qvLog.h"

namespace NQS {

// Either failure leaves m_object null, which makes method() return null and so brings every
// operation to its failure value.
RepositoryService::RepositoryService() : m_env(::getEnv()) {
    m_class = jni::cachedClass(m_env, "com/brevlin/mobile/services/RepositoryService");
    if (m_class == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "RepositoryService: ERROR repositoryServiceClass is null");
        return;
    }
    m_object = getSingleton(m_class);
    if (m_object == nullptr) {
        qvLog(QvLogLevel::Error, "QV", "RepositoryService: ERROR repositoryService is null");
    }
}

RepositoryService::~RepositoryService() {
    if (m_env == nullptr) {
        return;
    }
    if (m_object != nullptr) {
        // A local reference otherwise lives until native code returns to Java, and many of them
        // can fill the table. m_class stays, since it is kept for later instances.
        m_env->DeleteLocalRef(m_object);
    }
}

jmethodID RepositoryService::method(const char* name, const char* signature) {
    // No log line here: the constructor has already reported the missing object.
    if (m_object == nullptr) {
        return nullptr;
    }
    jmethodID id = jni::cachedMethod(m_env, m_class, name, signature);
    if (id == nullptr) {
        // A failed lookup can leave a Java exception pending, and most JNI calls aren't allowed
        // until it is cleared.
        jni::clearException(m_env);
        qvLog(QvLogLevel::Error, "QV", "JNI: Couldnt find %s method", name);
    }
    return id;
}

std::string RepositoryService::callString(const char* name, const char* signature,
                                          std::initializer_list<const char*> args) {
    jmethodID id = method(name, signature);
    if (id == nullptr) {
        return {};
    }
    // One slot per text, filled in order, so the number of args has to match the signature:
    // getDirContents fills slots 0 and 1, getResourcePath none.
    jni::JavaArguments values(m_env, args.size());
    std::size_t i = 0;
    for (const char* text : args) {
        values.setString(i++, text);
    }
    auto answer = static_cast<jstring>(m_env->CallObjectMethodA(m_object, id, values.data()));
    // Has to come before answer is used, because the result of a call that threw means nothing.
    if (jni::clearException(m_env)) {
        return {};
    }
    return getStdStringFromJStringAndFreeMemory(answer);
}

std::string RepositoryService::resolveFilename(const std::string& name) {
    return callString("resolveFilename", "(Ljava/lang/String;)Ljava/lang/String;", {name.c_str()});
}

std::string RepositoryService::lookForLangSpecificFileName(const std::string& name) {
    return callString("lookForLangSpecificFileName", "(Ljava/lang/String;)Ljava/lang/String;", {name.c_str()});
}

bool RepositoryService::checkFileExistenceInAssets(const std::string& name) {
    jmethodID id = method("checkFileExistenceInAssets", "(Ljava/lang/String;)Z");
    if (id == nullptr) {
        return false;
    }
    jni::LocalRef<jstring> javaName(m_env, jni::newString(m_env, name.c_str()));
    bool exists = m_env->CallBooleanMethod(m_object, id, javaName.get()) == JNI_TRUE;
    // The clearing stands first in the && so that it runs even when the answer was false.
    return !jni::clearException(m_env) && exists;
}

std::string RepositoryService::resolveFilenameInExternalFilesDir(const std::string& name) {
    return callString("resolveFilenameInExternalFilesDir", "(Ljava/lang/String;)Ljava/lang/String;", {name.c_str()});
}

std::string RepositoryService::getResourcePath() { return callString("getResourcePath", "()Ljava/lang/String;", {}); }

std::string RepositoryService::getFileContent(const std::string& path) {
    return callString("getFileContent", "(Ljava/lang/String;)Ljava/lang/String;", {path.c_str()});
}

std::string RepositoryService::getDirContents(const std::string& folder, const std::string& filter) {
    return callString("getDirContents", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                      {folder.c_str(), filter.c_str()});
}

void RepositoryService::deleteDirectory(const std::string& path) {
    jmethodID id = method("deleteDirectory", "(Ljava/lang/String;)V");
    if (id == nullptr) {
        return;
    }
    jni::LocalRef<jstring> javaPath(m_env, jni::newString(m_env, path.c_str()));
    m_env->CallVoidMethod(m_object, id, javaPath.get());
    // A Java failure ends here; the caller isn't told.
    jni::clearException(m_env);
}

} // namespace NQS
