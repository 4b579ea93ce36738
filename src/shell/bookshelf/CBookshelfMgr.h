// The more-apps catalogue: the list of the maker's other apps that the
// platform's shelf and the house ads offer. Read at construction from the
// cache folder (or the app's own files), kept up to date from the remote
// shelf folder after each remote configuration load: the settings file,
// then, for a newer list version (or a forced reload), the book list and
// the pictures it needs. A downloaded list lands under the names followed
// by "_new" and replaces the current one only once it and its mandatory
// pictures are all there; every failure keeps the current list.
//
// File names from the catalogue are reduced to checked base names
// (checkedBaseName) before any file operation, so nothing outside the cache
// folder is touched. Remote-file events are matched to the exact local path
// the manager asked a download to be saved to.
//
// GL thread: the remote-file events reach it through the GL-thread queue,
// the retries run on the engine scheduler.
#pragma once

#include "nqs/services/INotification.h"
#include "shell/bookshelf/BookItem.h"

#include <engine/Node.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qvServices {

class CBookshelfMgr : public NQS::INotification {
public:
    enum State : std::int32_t {
        WaitForConfiguration = 0,
        SettingsFile = 1,
        BookList = 2,
        Pictures = 3,
        Idle = 4,
    };

    // The node that carries the manager's retry timers; each body first
    // unschedules itself.
    class CBookshelfTimer : public engine::Node {
    public:
        static CBookshelfTimer* create();
        void reloadBookShelf(float dt);
        void loadConfigFile(float dt);
        void loadSettingsFile(float dt);
        void loadBookListFile(float dt);
        void loadImage(float dt);
    };

    // Created on the first call (the launch makes it), never destroyed.
    static CBookshelfMgr* instance();

    // Every new session (force false) and the manager's own timer.
    void reloadBookShelf(bool force);
    void setInView(bool inView);
    bool isInView() const { return m_inView; }
    // A restart of the book: the pop-up scheduler hears of the next finish
    // (PopupsMgr::onAppshelfPopUpConfigurationDone).
    void resetAppshelfPopUp() { m_appshelfPopUp = true; }

    void fileLoaded(const char* path) override;
    void fileDoesntExist(const char* path) override;
    void fileNotReachable(const char* path) override;

    // State, for tests and the host.
    State state() const { return m_state; }
    const BookShelfStructure* current() const { return m_current.get(); }
    const std::string& cacheFolder() const { return m_cacheDir; }
    std::int32_t installedApps() const { return m_installedApps; }
    const std::string& shelfTitle() const { return m_title; }
    std::int32_t listCount() const { return m_count; }
    bool isLandscape() const { return m_landscape; }
    float scale() const { return m_scale; }

    // The manager is forgotten; the next instance() builds a new one. Tests.
    static void resetForTests();

private:
    struct Download {
        std::string remote;
        bool fromLocalData = false;
    };

    CBookshelfMgr();
    ~CBookshelfMgr() override;

    void parseBooksData();
    bool readSettingsFile(BookShelfStructure& structure, bool final);
    bool parseBookListFile(BookShelfStructure& structure, bool final);
    void postProcessBookList(BookShelfStructure& structure, bool final);
    void createDownloadImageList(BookShelfStructure& structure, bool fromLocal);
    void addPicture(const std::string& name, std::string& localPath, bool fromLocal);

    void onConfigurationEvent();
    void downloadGlobalSettingsFile();
    void downloadGlobalBookListFile();
    void downloadImages();
    void onSettingsLoaded();
    void onBookListLoaded();
    void onPictureEvent(bool loaded);
    bool matchesCurrentPicture(const std::string& path) const;
    bool picturesPhaseOver() const { return m_downloads.empty() || m_reloadRequested; }

    void replaceFile(const std::string& name);
    void renameMandatoryResources();
    void deleteNewFiles();
    void finalize(bool success);
    void reloadConfiguration();
    void scheduleRetry(const char* key, void (CBookshelfTimer::*body)(float), float delay, bool repeat = false);

    std::string m_settingsPath;
    std::string m_bookListPath;
    std::string m_specificConfigName;
    std::string m_globalPath;
    std::string m_cacheDir; // ends in "/"; empty: the manager is inert

    std::deque<Download> m_downloads;
    std::set<std::string> m_downloadMap; // remote paths listed once
    std::string m_requestedPath;         // where the download in flight is saved

    std::unique_ptr<BookShelfStructure> m_current;
    std::unique_ptr<BookShelfStructure> m_new;
    bool m_newHasList = false;

    std::map<std::string, bool> m_mandatory; // remote path -> got
    bool m_forceBookList = false;
    bool m_mandatoryInPlace = false;
    bool m_inView = false;
    bool m_network = false;
    bool m_reloadRequested = false;
    bool m_listFromAppFiles = false;
    bool m_appshelfPopUp = false;
    std::vector<std::string> m_picturesToRename; // base names saved with "_new"

    State m_state = WaitForConfiguration;
    std::int32_t m_installedApps = 0;
    bool m_landscape = false;
    std::string m_title = "Enjoy Even More Brevlin Apps";
    std::int32_t m_count = 30;
    float m_scale = 1.0f;

    CBookshelfTimer* m_timer = nullptr; // retained
};

} // namespace qvServices
