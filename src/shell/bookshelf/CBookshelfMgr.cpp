#include "shell/bookshelf/CBookshelfMgr.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "core/utils/CsvParser.h"
#include "core/utils/TextNesting.h"
#include "nqs/services/CMService.h"
#include "nqs/services/ConfigurationService.h"
#include "nqs/services/QvAnalytics.h"
#include "nqs/services/S3ServiceWrapper.h"
#include "nqs/services/UserDataService.h"
#include "shell/houseads/HouseAdsService.h"
#include "shell/popups/PopupsMgr.h"
#include "shell/services/AppLauncher.h"

#include <engine/Director.h>
#include <engine/Object.h>

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace qvServices {

namespace {

constexpr float kRetrySeconds = 15.0f;
constexpr const char* kSettingsName = "Bookshelf.xml";
constexpr const char* kBookListName = "BookList.csv";
constexpr const char* kNew = "_new";

CBookshelfMgr* g_manager = nullptr;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::CBookshelfMgr",
                                        [] { CBookshelfMgr::resetForTests(); });

engine::Scheduler* scheduler() { return engine::Director::instance().getScheduler(); }

bool isSkippedPicture(const std::string& name) { return name.empty() || name == "blank" || name == "not installed"; }

// The part of a settings-row field after its first "=".
std::optional<std::string> afterEquals(const std::string& field) {
    const std::size_t at = field.find('=');
    if (at == std::string::npos) return std::nullopt;
    return field.substr(at + 1);
}

int limitFrom(const std::string& field, int unset, int zero) {
    const auto value = afterEquals(field);
    if (!value) return unset;
    const long parsed = std::strtol(value->c_str(), nullptr, 10);
    return parsed < 1 ? zero : static_cast<int>(std::min<long>(parsed, 100000));
}

// The elements at the top of the document or inside "root" elements.
void readSettingsElements(const tinyxml2::XMLElement* element, BookShelfStructure& structure) {
    for (; element != nullptr; element = element->NextSiblingElement()) {
        const std::string name = element->Name();
        if (name == "root") {
            readSettingsElements(element->FirstChildElement(), structure);
            continue;
        }
        const char* text = element->GetText();
        const std::string value = text != nullptr ? text : "";
        const auto number = [&value] { return static_cast<std::int32_t>(std::strtol(value.c_str(), nullptr, 10)); };
        if (name == "bookShelfVersion" || name == "version") {
            structure.shelfVersion = number();
        } else if (name == "bookListVersion") {
            structure.bookListVersion = number();
        } else if (name == "baseResolutionWidth") {
            structure.baseResolutionWidth = number() == 0 ? 1024 : number();
        } else if (name == "baseResolutionHeight") {
            structure.baseResolutionHeight = number() == 0 ? 768 : number();
        } else if (name == "pathToS3ImageFolder") {
            structure.remoteImageFolder = value;
            if (!value.empty() && value.back() != '/') structure.remoteImageFolder += '/';
        }
    }
}

// The settings file's values into the structure. A file larger or nested
// deeper than the limits for downloaded configuration is refused before the
// XML reader (recursive) sees it; refused or unreadable, it is logged and the
// defaults stay: only its presence counts.
void readSettingsContent(const std::string& path, BookShelfStructure& structure) {
    const qvUtils::TextLimits& limits = qvUtils::kDownloadedConfigurationLimits;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size > static_cast<std::streamoff>(limits.maxBytes)) {
        qvLog(QvLogLevel::Error, "QV", "CBookshelfMgr: refused the settings file %s: %lld bytes, more than %zu",
              path.c_str(), static_cast<long long>(size), limits.maxBytes);
        return;
    }
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size < 0 || !file.seekg(0) || !file.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr: the settings file %s is not readable XML", path.c_str());
        return;
    }
    const std::string refused = qvUtils::limitsExceeded(text, qvUtils::TextFormat::xml, limits);
    if (!refused.empty()) {
        qvLog(QvLogLevel::Error, "QV", "CBookshelfMgr: refused the settings file %s: %s", path.c_str(),
              refused.c_str());
        return;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS) {
        readSettingsElements(document.FirstChildElement(), structure);
    } else {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr: the settings file %s is not readable XML", path.c_str());
    }
}

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

} // namespace

// Timer ---------------------------------------------------------------------

CBookshelfMgr::CBookshelfTimer* CBookshelfMgr::CBookshelfTimer::create() {
    return engine::createAutoreleased(new CBookshelfTimer, [](CBookshelfTimer& timer) { return timer.init(); });
}

void CBookshelfMgr::CBookshelfTimer::reloadBookShelf(float) {
    scheduler()->unschedule(this, "reloadBookShelf");
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    manager->reloadBookShelf(false);
    manager->reloadConfiguration();
}

void CBookshelfMgr::CBookshelfTimer::loadConfigFile(float) {
    scheduler()->unschedule(this, "loadConfigFile");
    CBookshelfMgr::instance()->reloadConfiguration();
}

void CBookshelfMgr::CBookshelfTimer::loadSettingsFile(float) {
    scheduler()->unschedule(this, "loadSettingsFile");
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    // Still waiting for the configuration: take its paths first.
    if (manager->m_state == WaitForConfiguration)
        manager->onConfigurationEvent();
    else
        manager->downloadGlobalSettingsFile();
}

void CBookshelfMgr::CBookshelfTimer::loadBookListFile(float) {
    scheduler()->unschedule(this, "loadBookListFile");
    CBookshelfMgr::instance()->downloadGlobalBookListFile();
}

void CBookshelfMgr::CBookshelfTimer::loadImage(float) {
    scheduler()->unschedule(this, "loadImage");
    CBookshelfMgr::instance()->downloadImages();
}

// Construction ----------------------------------------------------------------

CBookshelfMgr* CBookshelfMgr::instance() {
    if (!g_manager) g_manager = new CBookshelfMgr; // never destroyed
    return g_manager;
}

CBookshelfMgr::CBookshelfMgr() : m_current(std::make_unique<BookShelfStructure>()) {
    m_landscape = NQS::ConfigurationService::instance()->get("orientation") == "landscape";
    m_timer = CBookshelfTimer::create();
    if (m_timer) m_timer->retain();
    m_network = NQS::S3ServiceWrapper::instance()->hasNetwork();

    const std::string cache = NQS::CMService::getCacheDirPath();
    if (cache.empty()) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::CBookshelfMgr m_sBookshelfCacheDir is NULL\n");
        m_state = Idle; // inert: nothing to read or write without the folder
        return;
    }
    m_cacheDir = cache + "/appshelf/";
    if (!NQS::CMService::createDir(m_cacheDir, true)) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::CBookshelfMgr cannot create dir");
        m_cacheDir.clear();
        m_state = Idle;
        return;
    }
    m_settingsPath = m_cacheDir + kSettingsName;
    m_bookListPath = m_cacheDir + kBookListName;

    if (m_specificConfigName.empty()) {
        const std::string specific = NQS::ConfigurationService::instance()->get("specificConfigPath");
        m_specificConfigName =
            specific.empty() ? "SpecificExternalConfig.json"
                             : NQS::ConfigurationService::instance()->getS3ConfigPath() + "/" + specific + ".json";
    }

    if (m_network) {
        NQS::S3ServiceWrapper::instance()->registerObserver(this);
        m_state = WaitForConfiguration;
    } else {
        m_state = Idle;
        scheduleRetry("reloadBookShelf", &CBookshelfTimer::reloadBookShelf, kRetrySeconds, true);
    }

    m_mandatory.clear();
    m_mandatoryInPlace = false;
    parseBooksData();
}

CBookshelfMgr::~CBookshelfMgr() {
    NQS::S3ServiceWrapper::instance()->unRegisterObserver(this);
    if (m_timer) scheduler()->forgetTarget(m_timer);
    engine::safeRelease(m_timer);
}

void CBookshelfMgr::resetForTests() {
    delete g_manager;
    g_manager = nullptr;
}

// Local data --------------------------------------------------------------------

void CBookshelfMgr::parseBooksData() {
    if (!readSettingsFile(*m_current, true)) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::parseBooksData fail on parseSettingsFiles\n");
        return;
    }
    if (!parseBookListFile(*m_current, true)) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::parseBooksData fail on parseBookListFiles\n");
    } else {
        createDownloadImageList(*m_current, true);
        HouseAdsService::getInstance()->setBookList(m_current->items);
    }
    if (m_listFromAppFiles) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::parseBooksData success but abort on local CSV\n");
        m_listFromAppFiles = false;
    }
}

bool CBookshelfMgr::readSettingsFile(BookShelfStructure& structure, bool final) {
    std::string path = final ? m_settingsPath : m_settingsPath + kNew;
    if (!NQS::CMService::checkFileExistence(path)) {
        if (!final) return false;
        path = NQS::CMService::lookForFile("platform/bookshelf/Bookshelf.xml");
        if (path.empty()) return false;
    }
    readSettingsContent(path, structure);
    return true;
}

bool CBookshelfMgr::parseBookListFile(BookShelfStructure& structure, bool final) {
    std::string path = final ? m_bookListPath : m_bookListPath + kNew;
    if (!NQS::CMService::checkFileExistence(path)) {
        // A download that is not there is a failed download, not the app's list.
        const std::string appList = final ? NQS::CMService::lookForFile("platform/bookshelf/BookList.csv") : "";
        if (appList.empty()) {
            qvLog(QvLogLevel::Error, "QV", "Could not find file %s - cant build bookshelf", path.c_str());
            return false;
        }
        path = appList;
        m_listFromAppFiles = true;
    }
    std::vector<std::vector<std::string>> rows;
    qvUtils::CCsvParser().parse(path, rows, ',');
    std::vector<BookItem*> items;
    const bool filled = fillBookItems(rows, items);
    if (!filled) {
        for (BookItem* item : items) delete item;
        return false;
    }
    for (BookItem* item : structure.items) delete item;
    structure.items = std::move(items);
    postProcessBookList(structure, final);
    return true;
}

void CBookshelfMgr::postProcessBookList(BookShelfStructure& structure, bool final) {
    const std::string ownBundle = NQS::CMService::getBundleID();
    std::vector<BookItem*> kept;
    for (BookItem* item : structure.items) {
        if (!item->isBanner() && item->bundleId == ownBundle) {
            delete item;
            continue;
        }
        kept.push_back(item);
    }

    std::map<std::string, bool> installed;
    const auto isInstalled = [&installed](const std::string& bundle) {
        if (bundle.empty()) return false;
        auto found = installed.find(bundle);
        if (found == installed.end()) found = installed.emplace(bundle, AppLauncher::isLocalApp(bundle)).first;
        return found->second;
    };
    const auto isSettingsRow = [](const BookItem* item) { return item->image == "not installed"; };

    m_installedApps = 2;
    for (const BookItem* item : kept)
        if (!item->isBanner() && !isSettingsRow(item) && isInstalled(item->bundleId)) ++m_installedApps;
    const std::string installedText = m_installedApps > 10 ? "10+" : std::to_string(m_installedApps);
    NQS::UserDataService::instance()->put("installedApps", installedText);
    NQS::UserDataService::instance()->save();
    if (!final && NQS::UserDataService::instance()->get("numOfSessions") == "1") {
        NQS::qvAnalytics::QvAnalytics::logEventWithParam(false, "On First Start", "Number Of Installed Apps",
                                                         installedText.c_str());
    }

    int appLimit = 12;
    int bannerLimit = 3;
    std::vector<BookItem*> banners[3]; // not installed, installed, the running app's
    std::vector<BookItem*> apps[3];
    std::vector<BookItem*> settingsRows;
    for (BookItem* item : kept) {
        if (isSettingsRow(item)) {
            appLimit = limitFrom(item->bundleId, 12, 16);
            bannerLimit = limitFrom(item->appleAppId, 3, 3);
            if (auto title = afterEquals(item->appName)) m_title = *title;
            m_count = limitFrom(item->priceTier, 30, 30);
            settingsRows.push_back(item);
            continue;
        }
        const int kind = item->bundleId == ownBundle ? 2 : isInstalled(item->bundleId) ? 1 : 0;
        (item->isBanner() ? banners : apps)[kind].push_back(item);
    }

    std::vector<BookItem*> rebuilt;
    std::vector<BookItem*> dropped = settingsRows;
    const auto take = [&](std::vector<BookItem*>& from, std::size_t startCount, std::size_t limit) {
        for (BookItem* item : from) {
            if (rebuilt.size() - startCount < limit)
                rebuilt.push_back(item);
            else
                dropped.push_back(item);
        }
    };
    std::size_t start = rebuilt.size();
    take(banners[0], start, static_cast<std::size_t>(bannerLimit));
    const std::size_t bannersAdded = rebuilt.size() - start;
    take(banners[1], start, std::max<std::size_t>(bannersAdded, 1));
    take(banners[2], start, std::max<std::size_t>(rebuilt.size() - start, 1));
    start = rebuilt.size();
    const auto appCount = static_cast<std::size_t>(appLimit);
    take(apps[0], start, appCount);
    take(apps[1], start, appCount);
    take(apps[2], start, appCount);
    for (BookItem* item : dropped) delete item;
    structure.items = std::move(rebuilt);
}

// Pictures ------------------------------------------------------------------------

void CBookshelfMgr::createDownloadImageList(BookShelfStructure& structure, bool fromLocal) {
    for (BookItem* item : structure.items) {
        if (item->isBanner()) {
            addPicture(item->image, item->localImagePath, fromLocal);
        } else {
            addPicture(item->marketingImage, item->localMarketingImagePath, fromLocal);
            addPicture(item->image, item->localImagePath, fromLocal);
        }
    }
    if (!fromLocal && m_mandatory.empty()) renameMandatoryResources();
}

void CBookshelfMgr::addPicture(const std::string& name, std::string& localPath, bool fromLocal) {
    if (isSkippedPicture(name)) return;
    const auto base = checkedBaseName(name);
    if (!base) {
        qvLog(QvLogLevel::Error, "QV", "CBookshelfMgr: refused the picture name %s", name.c_str());
        return;
    }
    const std::string cached = m_cacheDir + *base;
    localPath = cached;
    if (NQS::CMService::checkFileExistence(cached)) return;
    std::string found = NQS::CMService::lookForFile("platform/bookshelf/booksIcons/" + *base);
    if (found.empty()) found = NQS::CMService::lookForFile(*base);
    if (!found.empty()) {
        localPath = found;
        return;
    }
    const BookShelfStructure* structure = fromLocal ? m_current.get() : m_new.get();
    const std::string remote = (structure ? structure->remoteImageFolder : std::string()) + name;
    if (m_downloadMap.insert(remote).second) m_downloads.push_back({remote, fromLocal});
    if (!fromLocal) m_mandatory.emplace(remote, false);
}

// Downloads -------------------------------------------------------------------------

void CBookshelfMgr::onConfigurationEvent() {
    if (!NQS::ConfigurationService::instance()->gotAllConfigurationFiles()) return;
    m_settingsPath = m_cacheDir + kSettingsName;
    m_bookListPath = m_cacheDir + kBookListName;
    m_globalPath = withSlash(NQS::ConfigurationService::instance()->get("bookShelfGlobalPath"));
    downloadGlobalSettingsFile();
}

void CBookshelfMgr::downloadGlobalSettingsFile() {
    m_state = SettingsFile;
    if (m_globalPath.empty()) {
        qvLog(QvLogLevel::Error, "QV",
              "The config file is missing bookShelfGlobalPath - no global bookshelf will be available for this app");
        downloadImages();
        return;
    }
    m_requestedPath = m_settingsPath + kNew;
    NQS::S3ServiceWrapper::instance()->loadRemoteResource(m_globalPath + kSettingsName, m_requestedPath);
}

void CBookshelfMgr::downloadGlobalBookListFile() {
    m_state = BookList;
    if (m_globalPath.empty()) {
        downloadImages();
        return;
    }
    m_requestedPath = m_bookListPath + kNew;
    NQS::S3ServiceWrapper::instance()->loadRemoteResource(m_globalPath + kBookListName, m_requestedPath);
}

void CBookshelfMgr::downloadImages() {
    m_state = Pictures;
    if (m_downloads.empty()) {
        finalize(true);
        return;
    }
    const Download& next = m_downloads.front();
    const std::string base = checkedBaseName(next.remote).value_or("");
    std::string save = m_cacheDir + base;
    if (!m_mandatoryInPlace && !next.fromLocalData) {
        save += kNew;
        if (std::find(m_picturesToRename.begin(), m_picturesToRename.end(), base) == m_picturesToRename.end())
            m_picturesToRename.push_back(base);
    }
    m_requestedPath = save;
    NQS::S3ServiceWrapper::instance()->loadRemoteResource(next.remote, save);
}

void CBookshelfMgr::onSettingsLoaded() {
    qvLog(QvLogLevel::Debug, "QV", "Global bookself settings file was downloaded");
    m_new = std::make_unique<BookShelfStructure>();
    m_newHasList = false;
    if (!readSettingsFile(*m_new, false)) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::fileLoaded fail on parseSettingsFile\n");
        deleteNewFiles();
        finalize(false);
        return;
    }
    if (m_new->bookListVersion > m_current->bookListVersion || m_forceBookList) {
        downloadGlobalBookListFile();
        return;
    }
    deleteNewFiles();
    m_new.reset();
    downloadImages();
}

void CBookshelfMgr::onBookListLoaded() {
    qvLog(QvLogLevel::Debug, "QV", "Global book list file was downloaded");
    if (!m_new) m_new = std::make_unique<BookShelfStructure>();
    if (!parseBookListFile(*m_new, false)) {
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::fileLoaded fail on parseBookListFile\n");
        deleteNewFiles();
        finalize(false);
        return;
    }
    m_newHasList = true;
    createDownloadImageList(*m_new, false);
    downloadImages();
}

bool CBookshelfMgr::matchesCurrentPicture(const std::string& path) const {
    return !m_downloads.empty() && path == m_requestedPath;
}

void CBookshelfMgr::onPictureEvent(bool loaded) {
    const Download record = m_downloads.front();
    const std::string base = checkedBaseName(record.remote).value_or("");
    const bool mandatory = !m_mandatoryInPlace && m_mandatory.count(record.remote) != 0;
    if (!loaded) {
        NQS::CMService::deleteFile(m_requestedPath);
        m_picturesToRename.erase(std::remove(m_picturesToRename.begin(), m_picturesToRename.end(), base),
                                 m_picturesToRename.end());
        std::string found = NQS::CMService::lookForFile("platform/bookshelf/" + base);
        if (found.empty()) found = NQS::CMService::lookForFile("platform/bookshelf/booksIcons/" + base);
        if (mandatory && found.empty()) {
            qvLog(QvLogLevel::Debug, "QV",
                  "CBookshelfMgr::fileDoesntExist mandatory resource doesn't exist - %s, aborting download\n",
                  base.c_str());
            deleteNewFiles();
            finalize(false);
            return;
        }
        BookShelfStructure* structure = record.fromLocalData ? m_current.get() : m_new.get();
        if (!found.empty() && structure) {
            for (BookItem* item : structure->items) {
                if (checkedBaseName(item->image) == base) item->localImagePath = found;
                if (checkedBaseName(item->marketingImage) == base) item->localMarketingImagePath = found;
            }
        }
    }
    if (!m_mandatoryInPlace) {
        auto entry = m_mandatory.find(record.remote);
        if (entry != m_mandatory.end()) entry->second = true;
        const bool allGot = std::all_of(m_mandatory.begin(), m_mandatory.end(), [](const auto& e) { return e.second; });
        if (!m_mandatory.empty() && allGot) renameMandatoryResources();
    }
    if (loaded)
        qvLog(QvLogLevel::Debug, "QV", "Got image %s", base.c_str());
    else
        qvLog(QvLogLevel::Error, "QV", "Missing image %s", base.c_str());
    m_downloads.pop_front();
    downloadImages();
}

void CBookshelfMgr::fileLoaded(const char* path) {
    const std::string loaded = path != nullptr ? path : "";
    switch (m_state) {
    case WaitForConfiguration:
        onConfigurationEvent();
        break;
    case SettingsFile:
        if (loaded == m_settingsPath + kNew) onSettingsLoaded();
        break;
    case BookList:
        if (loaded == m_bookListPath + kNew) onBookListLoaded();
        break;
    case Pictures:
        if (picturesPhaseOver())
            finalize(true);
        else if (matchesCurrentPicture(loaded))
            onPictureEvent(true);
        break;
    default:
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::fileLoaded: Unknow State");
        break;
    }
}

void CBookshelfMgr::fileDoesntExist(const char* path) {
    const std::string missing = path != nullptr ? path : "";
    switch (m_state) {
    case WaitForConfiguration:
        onConfigurationEvent();
        break;
    case SettingsFile:
    case BookList:
        if (missing == m_requestedPath) {
            deleteNewFiles();
            finalize(false);
        }
        break;
    case Pictures:
        if (picturesPhaseOver())
            finalize(true);
        else if (matchesCurrentPicture(missing))
            onPictureEvent(false);
        break;
    default:
        qvLog(QvLogLevel::Debug, "QV", "CBookshelfMgr::fileDoesntExist: Unknown State");
        break;
    }
}

void CBookshelfMgr::fileNotReachable(const char* path) {
    const std::string unreachable = path != nullptr ? path : "";
    switch (m_state) {
    case WaitForConfiguration:
        if (NQS::ConfigurationService::instance()->gotAllConfigurationFiles())
            scheduleRetry("loadSettingsFile", &CBookshelfTimer::loadSettingsFile, kRetrySeconds);
        else
            scheduleRetry("loadConfigFile", &CBookshelfTimer::loadConfigFile, kRetrySeconds);
        break;
    case SettingsFile:
        if (unreachable == m_requestedPath)
            scheduleRetry("loadSettingsFile", &CBookshelfTimer::loadSettingsFile, kRetrySeconds);
        break;
    case BookList:
        if (unreachable == m_requestedPath)
            scheduleRetry("loadBookListFile", &CBookshelfTimer::loadBookListFile, kRetrySeconds);
        break;
    case Pictures:
        if (picturesPhaseOver())
            finalize(true);
        else if (matchesCurrentPicture(unreachable))
            scheduleRetry("loadImage", &CBookshelfTimer::loadImage, kRetrySeconds);
        break;
    default:
        qvLog(QvLogLevel::Error, "QV", "CBookshelfMgr::fileNotReachable: Unknown State");
        break;
    }
}

// Files and the end of a download ----------------------------------------------------

void CBookshelfMgr::replaceFile(const std::string& name) {
    const auto base = checkedBaseName(name);
    if (!base) return;
    const std::string target = m_cacheDir + *base;
    const std::string downloaded = target + kNew;
    if (!NQS::CMService::checkFileExistence(downloaded)) return;
    NQS::CMService::deleteFile(target);
    NQS::CMService::renameFile(downloaded, target);
}

void CBookshelfMgr::renameMandatoryResources() {
    replaceFile(kBookListName);
    replaceFile(kSettingsName);
    if (m_new) {
        for (const BookItem* item : m_new->items) {
            if (!isSkippedPicture(item->image)) replaceFile(item->image);
            if (!isSkippedPicture(item->marketingImage)) replaceFile(item->marketingImage);
        }
    }
    m_mandatoryInPlace = true;
}

void CBookshelfMgr::deleteNewFiles() {
    NQS::CMService::deleteFile(m_settingsPath + kNew);
    NQS::CMService::deleteFile(m_bookListPath + kNew);
}

void CBookshelfMgr::finalize(bool success) {
    m_state = Idle;
    NQS::S3ServiceWrapper::instance()->unRegisterObserver(this);
    if (m_appshelfPopUp) {
        m_appshelfPopUp = false;
        PopupsMgr::instance()->onAppshelfPopUpConfigurationDone(false);
    }
    // Only a complete download (its list and mandatory pictures in place)
    // becomes current; anything else leaves the current list as it was.
    const bool newListComplete = success && m_new && m_newHasList && m_mandatoryInPlace;
    const bool keepPictures = success && (!m_new || !m_newHasList || newListComplete);
    if (newListComplete) {
        m_current = std::move(m_new);
        HouseAdsService::getInstance()->setBookList(m_current->items);
    } else if (m_new && m_newHasList) {
        deleteNewFiles();
    }
    m_new.reset();
    m_newHasList = false;
    for (const std::string& base : m_picturesToRename) {
        if (keepPictures)
            replaceFile(base);
        else
            NQS::CMService::deleteFile(m_cacheDir + base + kNew);
    }
    m_picturesToRename.clear();
    m_downloadMap.clear();
    m_forceBookList = false;
    if (m_reloadRequested) {
        m_downloads.clear();
        m_reloadRequested = false;
        reloadBookShelf(true);
        reloadConfiguration();
    }
}

void CBookshelfMgr::reloadConfiguration() {
    NQS::ConfigurationService::instance()->loadLocalConfigFile();
    NQS::ConfigurationService::instance()->loadExteranlConfigFiles();
}

void CBookshelfMgr::reloadBookShelf(bool force) {
    if (m_cacheDir.empty()) return;
    m_network = NQS::S3ServiceWrapper::instance()->hasNetwork();
    if (!m_network) {
        scheduleRetry("reloadBookShelf", &CBookshelfTimer::reloadBookShelf, kRetrySeconds, true);
        return;
    }
    if (m_state == Idle) {
        m_state = WaitForConfiguration;
        m_specificConfigName.clear();
        NQS::S3ServiceWrapper::instance()->registerObserver(this);
        m_mandatory.clear();
        m_mandatoryInPlace = false;
        if (force) {
            m_downloadMap.clear();
            m_forceBookList = true;
        }
    } else if (force) {
        m_reloadRequested = true;
    }
}

void CBookshelfMgr::setInView(bool inView) {
    m_inView = inView;
    NQS::CMService::setMultipleTouchEnabled(!inView);
}

void CBookshelfMgr::scheduleRetry(const char* key, void (CBookshelfTimer::*body)(float), float delay, bool repeat) {
    if (!m_timer) return;
    CBookshelfTimer* timer = m_timer;
    scheduler()->unschedule(timer, key);
    if (repeat)
        scheduler()->schedule(
            timer, key, [timer, body](float dt) { (timer->*body)(dt); }, delay);
    else
        scheduler()->scheduleOnce(
            timer, key, [timer, body](float dt) { (timer->*body)(dt); }, delay);
}

} // namespace qvServices
