#include "core/qvzorb/QVFileUtils.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictMaker.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVPlistWriter.h"
#include "core/qvzorb/QVString.h"
#include "core/testing/ResetForTests.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace qvzorb {

QVFileUtils* QVFileUtils::s_sharedFileUtils = nullptr;

namespace {

bool s_popupNotify = true;

// The next sharedFileUtils() starts with the default paths and an empty cache.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::core, "qvzorb::QVFileUtils", [] {
    QVFileUtils::purgeFileUtils();
    s_popupNotify = true;
});

// The length of an open regular file; -1 for anything else (a directory
// would otherwise report a nonsense length).
long regularFileLength(std::FILE* file) {
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long>(info.st_size);
}

} // namespace

QVFileUtils* QVFileUtils::sharedFileUtils() {
    if (!s_sharedFileUtils) {
        s_sharedFileUtils = new QVFileUtilsAndroid();
        s_sharedFileUtils->init();
    }
    return s_sharedFileUtils;
}

void QVFileUtils::purgeFileUtils() {
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
}

QVFileUtils::QVFileUtils() = default;

QVFileUtils::~QVFileUtils() {
    if (m_filenameLookupDict) m_filenameLookupDict->release();
}

bool QVFileUtils::init() {
    m_searchPathArray.push_back(m_defaultResRootPath);
    m_searchResolutionsOrderArray.push_back("");
    return true;
}

void QVFileUtils::purgeCachedEntries() { m_fullPathCache.clear(); }

unsigned char* QVFileUtils::getFileData(const char* filename, const char* mode, unsigned long* size) {
    if (!filename || !mode || !size) return nullptr;
    *size = 0;
    const std::string fullPath = fullPathForFilename(filename);
    std::FILE* file = std::fopen(fullPath.c_str(), mode);
    if (!file) return nullptr;
    const long length = regularFileLength(file);
    unsigned char* buffer = length >= 0 ? new unsigned char[static_cast<size_t>(length)] : nullptr;
    if (buffer) *size = std::fread(buffer, 1, static_cast<size_t>(length), file);
    std::fclose(file);
    return buffer;
}

unsigned char* QVFileUtils::getFileDataFromZip(const char*, const char*, unsigned long*) { return nullptr; }

std::string QVFileUtils::fullPathForFilename(const char* filename) {
    const std::string name = filename ? filename : "";
    if (isAbsolutePath(name)) return name;
    auto cached = m_fullPathCache.find(name);
    if (cached != m_fullPathCache.end()) return cached->second;

    const std::string newName = getNewFilename(name.c_str());
    for (const std::string& searchPath : m_searchPathArray)
        for (const std::string& resolution : m_searchResolutionsOrderArray) {
            std::string fullPath = getPathForFilename(newName, resolution, searchPath);
            if (!fullPath.empty()) {
                m_fullPathCache[name] = fullPath;
                return fullPath;
            }
        }
    return name;
}

std::string QVFileUtils::getNewFilename(const char* filename) {
    const std::string name = filename ? filename : "";
    if (m_filenameLookupDict) {
        if (auto* replacement = m_filenameLookupDict->objectForKey<QVString*>(name))
            if (replacement->length() > 0) return replacement->m_string;
    }
    return name;
}

std::string QVFileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                            const std::string& searchPath) {
    std::string file = filename;
    std::string directory;
    const size_t slash = filename.rfind('/');
    if (slash != std::string::npos) {
        directory = filename.substr(0, slash + 1);
        file = filename.substr(slash + 1);
    }
    return getFullPathForDirectoryAndFilename(searchPath + directory + resolutionDirectory, file);
}

std::string QVFileUtils::getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& filename) {
    const std::string path = directory + filename;
    return isFileExist(path) ? path : std::string();
}

void QVFileUtils::loadFilenameLookupDictionaryFromFile(const char* filename) {
    const std::string fullPath = fullPathForFilename(filename);
    QVDictionary* dictionary = createQVDictionaryWithContentsOfFile(fullPath);
    if (!dictionary) return;
    auto* metadata = dictionary->objectForKey<QVDictionary*>("metadata");
    auto* filenames = dictionary->objectForKey<QVDictionary*>("filenames");
    if (metadata && metadata->intForKey("version", 0) == 1 && filenames) setFilenameLookupDictionary(filenames);
    dictionary->release();
}

void QVFileUtils::setFilenameLookupDictionary(QVDictionary* dictionary) {
    m_fullPathCache.clear();
    if (dictionary) dictionary->retain();
    if (m_filenameLookupDict) m_filenameLookupDict->release();
    m_filenameLookupDict = dictionary;
}

const char* QVFileUtils::fullPathFromRelativeFile(const char* filename, const char* relativeFile) {
    std::string relative = relativeFile ? relativeFile : "";
    const size_t slash = relative.rfind('/');
    relative = slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
    return QVString::create(relative + getNewFilename(filename))->getCString();
}

void QVFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder) {
    m_fullPathCache.clear();
    m_searchResolutionsOrderArray.clear();
    bool sawEmpty = false;
    for (std::string order : searchResolutionsOrder) {
        if (order.empty())
            sawEmpty = true;
        else if (order.back() != '/')
            order += "/";
        m_searchResolutionsOrderArray.push_back(order);
    }
    if (!sawEmpty) m_searchResolutionsOrderArray.push_back("");
}

void QVFileUtils::addSearchResolutionsOrder(const char* order) {
    m_searchResolutionsOrderArray.push_back(order ? order : "");
}

const std::vector<std::string>& QVFileUtils::getSearchResolutionsOrder() { return m_searchResolutionsOrderArray; }

std::string QVFileUtils::normalisedSearchPath(const char* path) {
    std::string normalised = path ? path : "";
    if (!isAbsolutePath(normalised)) normalised = m_defaultResRootPath + normalised;
    if (!normalised.empty() && normalised.back() != '/') normalised += "/";
    return normalised;
}

void QVFileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
    m_fullPathCache.clear();
    m_searchPathArray.clear();
    bool sawRoot = false;
    for (const std::string& path : searchPaths) {
        std::string normalised = normalisedSearchPath(path.c_str());
        if (normalised == m_defaultResRootPath) sawRoot = true;
        m_searchPathArray.push_back(normalised);
    }
    if (!sawRoot) m_searchPathArray.push_back(m_defaultResRootPath);
}

void QVFileUtils::addSearchPath(const char* path) { m_searchPathArray.push_back(normalisedSearchPath(path)); }

void QVFileUtils::removeSearchPath(const char* path) {
    const std::string normalised = normalisedSearchPath(path);
    auto found = std::find(m_searchPathArray.begin(), m_searchPathArray.end(), normalised);
    if (found != m_searchPathArray.end()) m_searchPathArray.erase(found);
}

void QVFileUtils::removeAllPaths() { m_searchPathArray.clear(); }

const std::vector<std::string>& QVFileUtils::getSearchPaths() { return m_searchPathArray; }

bool QVFileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

void QVFileUtils::setPopupNotify(bool notify) { s_popupNotify = notify; }

bool QVFileUtils::isPopupNotify() { return s_popupNotify; }

QVDictionary* QVFileUtils::createQVDictionaryWithContentsOfFile(const std::string& filename) {
    const std::string fullPath = fullPathForFilename(filename.c_str());
    QVDictMaker maker;
    return maker.dictionaryWithContentsOfFile(fullPath.c_str());
}

QVDictionary* QVFileUtils::createQVDictionaryWithContentsOfFile(const char* data, unsigned int size) {
    QVDictMaker maker;
    return maker.dictionaryWithContentsOfFile(data, size);
}

bool QVFileUtils::writeToFile(QVDictionary* dict, const std::string& fullPath) {
    return writePropertyList(dict, fullPath);
}

QVArray* QVFileUtils::createQVArrayWithContentsOfFile(const std::string& filename) {
    const std::string fullPath = fullPathForFilename(filename.c_str());
    QVDictMaker maker;
    return maker.arrayWithContentsOfFile(fullPath.c_str());
}

// ---- Android variant -------------------------------------------------------

QVFileUtilsAndroid::QVFileUtilsAndroid() = default;

QVFileUtilsAndroid::~QVFileUtilsAndroid() = default;

bool QVFileUtilsAndroid::init() {
    m_defaultResRootPath = "assets/";
    return QVFileUtils::init();
}

unsigned char* QVFileUtilsAndroid::getFileData(const char* filename, const char* mode, unsigned long* size) {
    return doGetFileData(filename, mode, size, false);
}

unsigned char* QVFileUtilsAndroid::getFileDataForAsync(const char* filename, const char* mode, unsigned long* size) {
    return doGetFileData(filename, mode, size, true);
}

unsigned char* QVFileUtilsAndroid::doGetFileData(const char* filename, const char* mode, unsigned long* size, bool) {
    if (!mode || !filename || filename[0] == '\0') return nullptr;
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty() || fullPath[0] != '/') return nullptr;
    std::FILE* file = std::fopen(fullPath.c_str(), mode);
    if (!file) return nullptr;
    unsigned char* buffer = nullptr;
    const long length = regularFileLength(file);
    if (length >= 0) {
        buffer = new unsigned char[static_cast<size_t>(length)];
        const size_t read = std::fread(buffer, 1, static_cast<size_t>(length), file);
        if (size) *size = read;
    }
    std::fclose(file);
    return buffer;
}

std::string QVFileUtilsAndroid::getWritablePath() { return ""; }

bool QVFileUtilsAndroid::isFileExist(const std::string& filePath) {
    if (filePath.empty() || filePath[0] != '/') return false;
    std::FILE* file = std::fopen(filePath.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool QVFileUtilsAndroid::isAbsolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return true;
    return !m_defaultResRootPath.empty() && path.compare(0, m_defaultResRootPath.size(), m_defaultResRootPath) == 0;
}

} // namespace qvzorb
