// Zip archives: every entry read into memory by name, one entry extracted
// to a file, and the whole archive extracted into a scratch folder.
#include "FuzzSupport.h"

#include "core/utils/ZipUtilities.h"

#include <unzip.h>

#include <ftw.h>
#include <sys/stat.h>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quiet();
    return 0;
}

namespace {

// The names of the archive's first entries, as minizip lists them.
std::vector<std::string> entryNames(const std::string& path) {
    std::vector<std::string> names;
    unzFile archive = unzOpen(path.c_str());
    if (!archive) return names;
    for (int step = unzGoToFirstFile(archive); step == UNZ_OK && names.size() < 8; step = unzGoToNextFile(archive)) {
        char name[256];
        unz_file_info info;
        if (unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        names.emplace_back(name);
    }
    unzClose(archive);
    return names;
}

int removeOne(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string zip = fuzzsupport::writeScratch("input.zip", data, size);
    const std::vector<std::string> names = entryNames(zip);
    for (const std::string& name : names) {
        unsigned long length = 0;
        delete[] qvUtils::ZipUtilities::getFileDataFromZip(zip.c_str(), name.c_str(), &length);
    }
    if (!names.empty())
        qvUtils::ZipUtilities::unzipFileToPath(zip.c_str(), names[0].c_str(),
                                               (fuzzsupport::scratch() + "/one-entry").c_str());
    const std::string folder = fuzzsupport::scratch() + "/extracted";
    nftw(folder.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS);
    mkdir(folder.c_str(), 0755);
    qvUtils::ZipUtilities::unzipAllFilesToPath(zip.c_str(), folder.c_str());
    return 0;
}
