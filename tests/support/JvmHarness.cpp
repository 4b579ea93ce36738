/*
 * Starts the tests' one JVM through javaside and filters the calls it recorded.
 */
#include "JvmHarness.h"

#include <cstdlib>

namespace javatest {

bool startJvm(std::string* error) {
    // The library is loaded only once the JVM has started, so a failed start returns false without
    // trying the load.
    return javaside::start(PET_STANDIN_JAR, {}, error) && javaside::loadLibrary(PET_LIBRARY_PATH, error);
}

std::string libraryPath() { return PET_LIBRARY_PATH; }

std::string contentDir() {
    const char* dir = std::getenv("PET_CONTENT_DIR");
    return dir ? dir : "content";
}

std::vector<JavaCall> callsTo(const std::string& service, const std::string& method) {
    std::vector<JavaCall> result;
    for (JavaCall& call : calls()) {
        if (call.service == service && call.method == method) {
            result.push_back(std::move(call));
        }
    }
    return result;
}

} // namespace javatest
