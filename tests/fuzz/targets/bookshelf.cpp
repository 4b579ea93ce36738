// The more-apps shelf's two files (qvServices::CBookshelfMgr): the input up
// to its first NUL byte is the settings file "Bookshelf.xml", the rest the
// book list "BookList.csv" (no NUL: the whole input is the book list beside
// an empty settings file). Read twice: as the cache folder's files when a
// manager is built, then as a download, the stand-in remote-file service
// carrying the events while the target puts the input's bytes in place of
// the text the stand-in wrote; the download goes on through its pictures
// (the assets hold "icon.png", the remote folder "pics" holds "fresh.png")
// until the manager is idle again.
#include "JavaFuzzSupport.h"

#include "nqs/services/S3ServiceWrapper.h"
#include "shell/bookshelf/CBookshelfMgr.h"

#include <cstring>

using qvServices::CBookshelfMgr;

namespace {

std::string shelfFolder() { return fuzzsupport::cacheFolder() + "/appshelf/"; }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::javaSetUp();
    fuzzsupport::writePicture(fuzzsupport::assetsFolder() + "/platform/bookshelf/booksIcons/icon.png", 4, 4,
                              {128, 128, 128, 255});
    javaside::setState("ConfigurationService.bookShelfGlobalPath", "shelf");
    javaside::setState("S3Service.remote.shelf/Bookshelf.xml", "");
    javaside::setState("S3Service.remote.shelf/BookList.csv", "");
    javaside::setState("S3Service.remote.pics/fresh.png", "");
    javaside::setState("AppLauncherService.installed", "com.brevlin.farm,com.brevlin.zoo");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* text = reinterpret_cast<const char*>(data);
    const auto* nul = static_cast<const char*>(std::memchr(text, 0, size));
    const std::string settings = nul != nullptr ? std::string(text, nul) : std::string();
    const std::string list = nul != nullptr ? std::string(nul + 1, text + size) : std::string(text, size);

    // As the cache folder's files, read when the manager is built.
    std::filesystem::remove_all(shelfFolder());
    fuzzsupport::writeFile(shelfFolder() + "Bookshelf.xml", settings);
    fuzzsupport::writeFile(shelfFolder() + "BookList.csv", list);
    CBookshelfMgr::resetForTests();
    CBookshelfMgr::instance();

    // As a download over an empty cache folder.
    CBookshelfMgr::resetForTests();
    std::filesystem::remove_all(shelfFolder());
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    NQS::S3ServiceWrapper::instance()->sendNotification("fileLoaded", "/elsewhere/config.json");
    bool settingsPlaced = false, listPlaced = false;
    for (int frame = 0; frame < 40 && manager->state() != CBookshelfMgr::Idle; ++frame) {
        // The stand-in has written the download and queued its event for
        // the next frame: the input's bytes take the written text's place.
        if (manager->state() == CBookshelfMgr::SettingsFile && !settingsPlaced) {
            fuzzsupport::writeFile(shelfFolder() + "Bookshelf.xml_new", settings);
            settingsPlaced = true;
        }
        if (manager->state() == CBookshelfMgr::BookList && !listPlaced) {
            fuzzsupport::writeFile(shelfFolder() + "BookList.csv_new", list);
            listPlaced = true;
        }
        fuzzsupport::frames(1, 1.0f / 60);
    }
    CBookshelfMgr::resetForTests();
    fuzzsupport::javaEndOfInput();
    return 0;
}
