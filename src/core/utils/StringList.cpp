/*
 * Edits lists of paths in place by cutting each entry at a chosen character, and fills a list from
 * a folder on disk. A folder list is only configured by its constructor; init() does the reading,
 * and each call adds to the entries already there.
 */
#include "core/utils/StringList.h"

#include "engine/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

bool CStringListProtocol::exist(const std::string& key) const {
    return std::find(m_entries.begin(), m_entries.end(), key) != m_entries.end();
}

// With "/" as chars, "a/b/c.png" becomes "a/b/".
void CStringListProtocol::removePrefix(const char* chars) {
    for (std::string& entry : m_entries) {
        const size_t last = entry.find_last_of(chars ? chars : "");
        entry = last == std::string::npos ? std::string() : entry.substr(0, last + 1);
    }
}

// With "." as chars, "a/b.png" becomes ".png".
void CStringListProtocol::removePostfix(const char* chars) {
    for (std::string& entry : m_entries) {
        const size_t last = entry.find_last_of(chars ? chars : "");
        if (last != std::string::npos) entry = entry.substr(last);
    }
}

void CStringListProtocol::removeFolders() {
    for (std::string& entry : m_entries) {
        const size_t slash = entry.rfind('/');
        if (slash != std::string::npos) entry = entry.substr(slash + 1);
    }
}

// "img/a.png" becomes "img/a", while "a.png" has no slash and stays whole. In "img.d/a" the only
// dot comes before the slash, so nothing is cut.
void CStringListProtocol::removeFileExtensions() {
    for (std::string& entry : m_entries) {
        const size_t dot = entry.rfind('.');
        if (dot == std::string::npos) continue;
        const size_t slash = entry.find('/');
        if (slash != std::string::npos && slash < dot) entry.erase(dot);
    }
}

int CStringList::init() { return 0; }

// A null pointer or the list itself adds nothing.
CStringList& CStringList::operator=(const CStringListProtocol* other) {
    if (other && other != this) {
        const std::vector<std::string> copied = other->entries();
        m_entries.insert(m_entries.end(), copied.begin(), copied.end());
    }
    return *this;
}

int CStringList::find(const std::string& key) {
    auto found = std::find(m_entries.begin(), m_entries.end(), key);
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

CListOfFiles::CListOfFiles(const std::string& folder, const std::vector<std::string>& extensions, bool allowFolders)
    : m_folderPath(folder), m_extensions(extensions), m_allowFolders(allowFolders) {}

int CListOfFiles::init() { return loadFilesList(); }

int CListOfFiles::loadFilesList() {
    // The resolved path serves only to reach the disk; the stored entries keep the folder as it
    // was given.
    const std::string fullPath = engine::FileUtils::instance().fullPathForFilename(m_folderPath);
    std::printf("Path : %s\n", fullPath.c_str());
    DIR* folder = opendir(fullPath.c_str());
    if (!folder) return -1;
    // Entries arrive in whatever order readdir yields them and are not sorted.
    while (dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        struct stat info {};
        // stat needs the full path, as a bare name would be looked up in the working directory. It
        // follows symbolic links, so a link to a folder counts as a folder; when stat fails, the
        // entry goes through the file rules.
        const bool isFolder = stat((fullPath + "/" + name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        bool taken = false;
        if (isFolder) {
            if (m_allowFolders && name != "." && name != "..") {
                std::printf("found folder: %s\n", name.c_str());
                taken = true;
            }
        } else if (!m_extensions.empty() && name.size() > 2) {
            for (const std::string& extension : m_extensions) {
                const size_t at = name.find(extension);
                // The match must start 4 characters before the end: ".png" in "a.png" is found at
                // 1, and 5 - 4 = 1. The length test comes first because the unsigned subtraction
                // would wrap for shorter names.
                if (at != std::string::npos && name.size() >= 4 && at == name.size() - 4) {
                    taken = true;
                    break;
                }
            }
        } else {
            taken = true;
        }
        if (!taken || (name[0] == '.' && name.size() > 2)) continue;
        std::printf("found file: %s, full: %s\n", name.c_str(), (fullPath + "/" + name).c_str());
        m_entries.push_back(m_folderPath + "/" + name);
    }
    closedir(folder);
    return 0;
}
