/*
 * Builds the paths of the save folders and picks the number for a new one. Numbers come from the
 * folder names found on disk, not from a stored counter: creating a save lists the saves folder,
 * takes the highest number that parses and adds one. The two file name helpers join strings and do
 * not look at the disk.
 */
#include "framework/scene/SceneSaveFileOperations.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"

#include <cctype>
#include <cstdio>
#include <cstring>

const char* const SceneSaveFileOperations::SAVES_DIR = "/Saves/";
const char* const SceneSaveFileOperations::SAVE_DIR_BASE = "save";

namespace {

// The number of a save folder's name, or -1 when the name is not the base
// followed by digits (a stray entry, which must not decide the next number).
long long saveNumber(const std::string& name) {
    const std::size_t base = std::strlen(SceneSaveFileOperations::SAVE_DIR_BASE);
    if (name.size() <= base || name.compare(0, base, SceneSaveFileOperations::SAVE_DIR_BASE) != 0) return -1;
    long long number = 0;
    for (std::size_t i = base; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
        number = number * 10 + (name[i] - '0');
        // Tested after each digit, so number stays under ten billion and a long run of digits
        // cannot overflow long long.
        if (number > 999999999LL) return -1; // beyond any folder this code makes
    }
    return number;
}

} // namespace

std::string SceneSaveFileOperations::getSavesDir() { return NQS::CMService::getDocumentsDir() + SAVES_DIR; }

std::string SceneSaveFileOperations::getSaveTumbnailFilename(const std::string& folder) {
    return folder + "/thumbnail.jpg";
}

std::string SceneSaveFileOperations::getSaveXmlFilename(const std::string& folder) { return folder + "/save.xml"; }

void SceneSaveFileOperations::readSaveDirsList(std::set<std::string>& dirs) {
    dirs.clear();
    const std::string saves = getSavesDir();
    for (const std::string& entry : NQS::CMService::getDirContents(saves, "")) dirs.insert(saves + entry);
}

std::string SceneSaveFileOperations::createNewSaveDirectory() {
    const std::string saves = getSavesDir();
    NQS::CMService::createDir(saves, true);
    long long highest = 0;
    for (const std::string& entry : NQS::CMService::getDirContents(saves, "")) {
        const long long number = saveNumber(entry);
        if (number > highest) highest = number;
    }
    char name[32];
    // Six digits is a minimum width: highest 41 gives save000042, and 999999 gives save1000000.
    // With no numbered folder, highest stays 0 and the first is save000001.
    std::snprintf(name, sizeof name, "%s%06lld", SAVE_DIR_BASE, highest + 1);
    const std::string folder = saves + name;
    NQS::CMService::createDir(folder, true);
    qvLog(QvLogLevel::Info, "QV", "Saving into %s", folder.c_str());
    return folder;
}
