// Set-up of the fuzz targets that read through the screen framework (layout
// files by screen controller, physics body files): the engine as the
// engine's targets have it, with the framework tests' fixtures for content,
// and a content manager that finds names in this process's scratch folder
// (the input) or below those fixtures, as the Java side would find them in
// the app's assets. No JVM: nothing read here needs Java's answers, and the
// Java calls met on the way answer their neutral value.
#pragma once

#include "EngineFuzzSupport.h"

#include "nqs/services/CMService.h"

#include <sys/stat.h>

namespace fuzzsupport {

class FixtureContent : public NQS::CMService {
public:
    std::string resolveFilename(const std::string& path, bool) override {
        if (path.empty()) return {};
        if (path[0] == '/') return isFile(path) ? path : std::string();
        for (const std::string& folder : {scratch() + "/", treeFile("tests/framework/fixtures/")})
            if (isFile(folder + path)) return folder + path;
        return {};
    }

private:
    static bool isFile(const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }
};

inline void frameworkSetUp() {
    static FixtureContent content;
    engineSetUp();
    NQS::CMService::setInstance(&content);
    engine::FileUtils::instance().setSearchPaths({scratch() + "/", treeFile("tests/framework/fixtures/")});
}

inline void frameworkEndOfInput() { engineEndOfInput(frameworkSetUp); }

} // namespace fuzzsupport
