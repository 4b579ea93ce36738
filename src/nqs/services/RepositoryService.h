// The Java repository service for the length of one content-manager
// operation: it holds the calling thread's environment, the service class
// (kept for the process) and its object, which it releases when destroyed. Each operation looks up one
// Java method and calls it; a missing object or method is logged at error
// priority and gives the operation's failure value. Internal to the content
// manager.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <string>

namespace NQS {

class RepositoryService {
public:
    RepositoryService();
    ~RepositoryService();
    RepositoryService(const RepositoryService&) = delete;
    RepositoryService& operator=(const RepositoryService&) = delete;

    bool available() const { return m_object != nullptr; }

    // Full path of a data file wherever it lives; empty when absent.
    std::string resolveFilename(const std::string& name);
    // Full path of the current language's variant; empty when there is none.
    std::string lookForLangSpecificFileName(const std::string& name);
    bool checkFileExistenceInAssets(const std::string& name);
    // Full path in the external files folder; empty when absent.
    std::string resolveFilenameInExternalFilesDir(const std::string& name);
    std::string getResourcePath();
    std::string getFileContent(const std::string& path);
    // Entry names joined by ",".
    std::string getDirContents(const std::string& folder, const std::string& filter);
    void deleteDirectory(const std::string& path);

private:
    // The method, or null after logging "JNI: Couldnt find <name> method".
    jmethodID method(const char* name, const char* signature);
    // A string method called with the texts as its string arguments; empty
    // when the method is missing or Java threw.
    std::string callString(const char* name, const char* signature, std::initializer_list<const char*> args);

    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jobject m_object = nullptr;
};

} // namespace NQS
