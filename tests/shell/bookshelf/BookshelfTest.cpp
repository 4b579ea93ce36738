// The more-apps bookshelf manager: the book list's rules on a small
// catalogue, and remote-file event scripts through the stand-in remote-file
// service (each outcome reaches the manager at the next frame).
#include "shell/MarketingFixture.h"
#include "nqs/services/S3ServiceWrapper.h"
#include "shell/bookshelf/CBookshelfMgr.h"
#include "shell/houseads/HouseAdsService.h"

#include <sstream>

using qvServices::BookItem;
using qvServices::CBookshelfMgr;
using qvServices::HouseAdsService;

namespace {

const char* const kHeader = "type,image,appName,marketingImage,bundleID,appleAppID,link,priceTier,externalLink,"
                            "description,coverRGB";

struct Row {
    std::string type = "app", image = "icon.png", name, marketing = "blank", bundle, appleId = "1";
};

std::string csv(const std::vector<Row>& rows) {
    std::ostringstream out;
    out << kHeader << "\n";
    for (const Row& r : rows)
        out << r.type << "," << r.image << "," << r.name << "," << r.marketing << "," << r.bundle << "," << r.appleId
            << ",https://x/" << r.bundle << ",0,,About " << r.name << ",255;255;255\n";
    return out.str();
}

Row appRow(const std::string& bundle) { return Row{"app", "icon.png", "App " + bundle, "blank", bundle, "1"}; }
Row bannerRow(const std::string& bundle) { return Row{"banner", "icon.png", "Banner " + bundle, "", bundle, "1"}; }

std::string settings(int version, const std::string& pictures = "pics") {
    return "<root><bookShelfVersion>1</bookShelfVersion><bookListVersion>" + std::to_string(version) +
           "</bookListVersion><pathToS3ImageFolder>" + pictures + "</pathToS3ImageFolder></root>";
}

class Bookshelf : public MarketingTest {
protected:
    void SetUp() override {
        MarketingTest::SetUp();
        picture(assets() / "platform" / "bookshelf" / "booksIcons" / "icon.png", 4, 4, 0x808080FF);
        javatest::setState("ConfigurationService.bookShelfGlobalPath", "shelf");
        HouseAdsService::resetForTests();
        CBookshelfMgr::resetForTests();
    }

    void localList(const std::string& list, int version = 1) {
        write(assets() / "platform" / "bookshelf" / "Bookshelf.xml", settings(version));
        write(assets() / "platform" / "bookshelf" / "BookList.csv", list);
    }
    static void installed(const std::vector<std::string>& bundles) {
        std::string list;
        for (const std::string& bundle : bundles) list += bundle + ",";
        javatest::setState("AppLauncherService.installed", list);
    }
    static void remote(const std::string& resource, const std::string& text) {
        javatest::setState("S3Service.remote." + resource, text);
    }
    static void network(bool on) { javatest::setState("S3Service.hasNetwork", on ? "true" : "false"); }
    // The stand-in Java side's own answer, asked directly.
    static bool javaAssetsCheck(const std::string& name) {
        JNIEnv* env = javatest::env();
        jclass type = env->FindClass("com/brevlin/mobile/services/RepositoryService");
        EXPECT_NE(type, nullptr);
        if (type == nullptr) return false;
        jobject repository = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
        jstring text = env->NewStringUTF(name.c_str());
        const bool answer = env->CallBooleanMethod(
            repository, env->GetMethodID(type, "checkFileExistenceInAssets", "(Ljava/lang/String;)Z"), text);
        EXPECT_EQ(javatest::takeException(env), "");
        env->DeleteLocalRef(text);
        env->DeleteLocalRef(repository);
        env->DeleteLocalRef(type);
        return answer;
    }

    static std::vector<std::string> bundles(const qvServices::BookShelfStructure* structure) {
        std::vector<std::string> names;
        for (const BookItem* item : structure->items) names.push_back(item->bundleId);
        return names;
    }
    static std::vector<std::string> houseAdBundles() {
        std::vector<std::string> names;
        for (const auto* item : HouseAdsService::getInstance()->items()) names.push_back(item->bundleId);
        return names;
    }
    static int requests(const std::string& resource) {
        int count = 0;
        for (const auto& call : javatest::callsTo("S3Service", "loadRemoteResource"))
            if (!call.args.empty() && call.args[0] == resource) ++count;
        return count;
    }
    // The configuration service's files have arrived: the manager starts.
    static void configurationArrived() {
        NQS::S3ServiceWrapper::instance()->sendNotification("fileLoaded", "/elsewhere/config.json");
    }
    static void settle(CBookshelfMgr* manager, int limit = 50) {
        for (int i = 0; i < limit && manager->state() != CBookshelfMgr::Idle; ++i) frame();
    }
    static void advance(float seconds) {
        for (float t = 0; t < seconds - 0.001f; t += 0.5f) frame(0.5f);
    }
};

TEST_F(Bookshelf, TheCatalogueKeepsOthersAppsOrderedWithTheirFillUps) {
    network(false);
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<std::string> installedApps;
        std::vector<std::string> expected;
        std::string installedText;
    };
    std::vector<Row> defaults = {appRow("com.brevlin.self")};
    std::vector<std::string> defaultsExpected = {"b0", "b1", "b2"};
    for (int i = 0; i < 14; ++i) defaults.push_back(appRow("n" + std::to_string(i)));
    for (int i = 0; i < 11; ++i) defaults.push_back(appRow("i" + std::to_string(i)));
    for (int i = 0; i < 5; ++i) defaults.push_back(bannerRow("b" + std::to_string(i)));
    defaults.push_back(bannerRow("ib"));
    for (int i = 0; i < 12; ++i) defaultsExpected.push_back("n" + std::to_string(i));
    std::vector<std::string> elevenInstalled = {"ib"};
    for (int i = 0; i < 11; ++i) elevenInstalled.push_back("i" + std::to_string(i));

    Row zeroLimits{"app", "not installed", "title=Our Other Apps", "", "apps=0", "banners=0"};
    std::vector<Row> fillUps = {appRow("n0"),
                                zeroLimits,
                                appRow("i0"),
                                appRow("i1"),
                                bannerRow("ib"),
                                appRow("n1"),
                                bannerRow("com.brevlin.self")};
    Row smallLimits{"app", "not installed", "", "", "apps=2", "banners=1"};
    std::vector<Row> limited = {smallLimits,  appRow("n0"),    appRow("n1"),   appRow("n2"),
                                appRow("i0"), bannerRow("b0"), bannerRow("b1")};

    const Case cases[] = {
        {"defaults 12 and 3, own app removed", defaults, elevenInstalled, defaultsExpected, "10+"},
        {"0 gives 16 apps, installed and own banners fill up",
         fillUps,
         {"i0", "i1", "ib"},
         {"ib", "n0", "n1", "i0", "i1"},
         "4"},
        {"limits from the settings row", limited, {"i0"}, {"b0", "n0", "n1"}, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBookshelfMgr::resetForTests();
        installed(c.installedApps);
        localList(csv(c.rows));
        CBookshelfMgr* manager = CBookshelfMgr::instance();
        EXPECT_EQ(bundles(manager->current()), c.expected);
        EXPECT_EQ(javatest::state("UserDataService.installedApps").value_or(""), c.installedText);
        for (const std::string& bundle : c.installedApps)
            javatest::removeState("AppLauncherService.installed." + bundle);
    }
    EXPECT_EQ(CBookshelfMgr::instance()->listCount(), 30);
    CBookshelfMgr::resetForTests();
    Row counted{"app", "not installed", "title=Our Other Apps", "", "apps=1", "banners=1"};
    std::vector<Row> withCount = {counted, appRow("n0")};
    localList(csv(withCount));
    EXPECT_EQ(CBookshelfMgr::instance()->shelfTitle(), "Our Other Apps");
    // The house ads got the list that became current.
    EXPECT_EQ(houseAdBundles(), std::vector<std::string>{"n0"});
}

TEST_F(Bookshelf, ABrokenListIsRefusedWhole) {
    network(false);
    struct Case {
        const char* name;
        std::string text;
        const char* logLine;
    } cases[] = {
        {"a short row", std::string(kHeader) + "\napp,icon.png,A,blank,a1,1,l,0,,d,c\napp,icon.png,B\n",
         "line 2 is does not have all parameters, ignoring line."},
        {"header and one row", std::string(kHeader) + "\napp,icon.png,A,blank,a1,1,l,0,,d,c\n",
         "CBookshelfMgr::parseBooksData fail on parseBookListFiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBookshelfMgr::resetForTests();
        localList(c.text);
        EXPECT_TRUE(CBookshelfMgr::instance()->current()->items.empty());
        EXPECT_TRUE(logged(c.logLine));
        EXPECT_TRUE(HouseAdsService::getInstance()->items().empty());
    }
}

TEST_F(Bookshelf, PictureNamesNeverReachOutsideTheCacheFolder) {
    Row climbing = appRow("n0");
    climbing.image = "../../x.png";
    climbing.marketing = "sub\\..\\..\\y.png";
    Row plain = appRow("n1");
    plain.image = "..";
    localList(csv({climbing, plain, appRow("n2")}));
    remote("shelf/Bookshelf.xml", settings(1));
    remote("pics/../../x.png", "picture x");
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    configurationArrived();
    settle(manager);
    EXPECT_EQ(manager->state(), CBookshelfMgr::Idle);
    const BookItem* item = manager->current()->items[0];
    EXPECT_EQ(item->localImagePath, (shelfCache() / "x.png").string());
    EXPECT_EQ(read(shelfCache() / "x.png"), "picture x");
    EXPECT_EQ(item->localMarketingImagePath, (shelfCache() / "y.png").string());
    // Only the cache and the app's files hold anything.
    for (const std::string& entry : listing(root()))
        EXPECT_TRUE(entry.rfind("cache", 0) == 0 || entry.rfind("assets", 0) == 0) << entry;
    EXPECT_TRUE(logged("refused the picture name .."));
}

TEST_F(Bookshelf, SettingsWithoutANewerVersionDeleteBothNewFiles) {
    localList(csv({appRow("n0"), appRow("n1")}), 3);
    remote("shelf/Bookshelf.xml", settings(3));
    write(shelfCache() / "BookList.csv_new", "left over");
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    configurationArrived();
    settle(manager);
    EXPECT_EQ(manager->state(), CBookshelfMgr::Idle);
    EXPECT_EQ(requests("shelf/Bookshelf.xml"), 1);
    EXPECT_EQ(requests("shelf/BookList.csv"), 0);
    EXPECT_FALSE(exists(shelfCache() / "Bookshelf.xml_new"));
    EXPECT_FALSE(exists(shelfCache() / "BookList.csv_new"));
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"n0", "n1"}));
}

TEST_F(Bookshelf, ANewerListIsFetchedWithItsPicturesAndSwappedIn) {
    localList(csv({appRow("n0"), appRow("n1")}), 1);
    remote("shelf/Bookshelf.xml", settings(2));
    Row withPictures = appRow("m0");
    withPictures.image = "m0.png";
    withPictures.marketing = "m0-shot.png";
    const std::string newList = csv({withPictures, appRow("m1"), bannerRow("mb")});
    remote("shelf/BookList.csv", newList);
    remote("pics/m0.png", "icon m0");
    remote("pics/m0-shot.png", "shot m0");
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    configurationArrived();
    // Mid-way the old list is still the current one.
    frame();
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"n0", "n1"}));
    settle(manager);
    EXPECT_EQ(manager->state(), CBookshelfMgr::Idle);
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"mb", "m0", "m1"}));
    EXPECT_EQ(houseAdBundles(), (std::vector<std::string>{"m0", "m1"}));
    EXPECT_EQ(read(shelfCache() / "BookList.csv"), newList);
    EXPECT_EQ(read(shelfCache() / "m0.png"), "icon m0");
    EXPECT_EQ(read(shelfCache() / "m0-shot.png"), "shot m0");
    EXPECT_EQ(manager->current()->items[1]->localImagePath, (shelfCache() / "m0.png").string());
    for (const std::string& entry : listing(shelfCache())) EXPECT_EQ(entry.find("_new"), std::string::npos) << entry;
}

TEST_F(Bookshelf, AMissingMandatoryPictureAbortsAndKeepsTheOldLists) {
    localList(csv({appRow("n0"), appRow("n1")}), 1);
    write(shelfCache() / "BookList.csv", csv({appRow("c0"), appRow("c1")}));
    write(shelfCache() / "Bookshelf.xml", settings(1));
    remote("shelf/Bookshelf.xml", settings(2));
    Row first = appRow("m0");
    first.image = "m0.png";
    Row second = appRow("m1");
    second.image = "gone.png";
    remote("shelf/BookList.csv", csv({first, second}));
    remote("pics/m0.png", "icon m0");
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"c0", "c1"}));
    configurationArrived();
    settle(manager);
    EXPECT_EQ(manager->state(), CBookshelfMgr::Idle);
    EXPECT_TRUE(logged("mandatory resource doesn't exist - gone.png, aborting download"));
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"c0", "c1"}));
    EXPECT_EQ(houseAdBundles(), (std::vector<std::string>{"c0", "c1"}));
    EXPECT_EQ(read(shelfCache() / "BookList.csv"), csv({appRow("c0"), appRow("c1")}));
    EXPECT_EQ(read(shelfCache() / "Bookshelf.xml"), settings(1));
    EXPECT_EQ(listing(shelfCache()), (std::vector<std::string>{"BookList.csv", "Bookshelf.xml"}));
}

TEST_F(Bookshelf, AnUnreachableFileIsAskedAgainAfter15Seconds) {
    Row withPicture = appRow("m0");
    withPicture.image = "m0.png";
    struct Case {
        const char* resource;
        int framesBeforeOutage; // the request is made in this frame
    } cases[] = {{"shelf/Bookshelf.xml", -1}, {"shelf/BookList.csv", 0}, {"pics/m0.png", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        CBookshelfMgr::resetForTests();
        std::filesystem::remove_all(shelfCache());
        javatest::clearCalls();
        localList(csv({appRow("n0"), appRow("n1")}), 1);
        remote("shelf/Bookshelf.xml", settings(2));
        remote("shelf/BookList.csv", csv({withPicture, appRow("m1")}));
        remote("pics/m0.png", "icon m0");
        network(true);
        CBookshelfMgr* manager = CBookshelfMgr::instance();
        if (c.framesBeforeOutage < 0) network(false);
        configurationArrived();
        for (int i = 0; i < c.framesBeforeOutage; ++i) frame();
        if (c.framesBeforeOutage >= 0) {
            network(false);
            frame();
        }
        frame(); // the outage is reported
        network(true);
        EXPECT_EQ(requests(c.resource), 1);
        advance(14.0f);
        EXPECT_EQ(requests(c.resource), 1);
        advance(1.5f);
        EXPECT_EQ(requests(c.resource), 2);
        settle(manager);
        EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"m0", "m1"}));
    }
}

TEST_F(Bookshelf, AnOutageWhileWaitingForTheConfigurationRetriesTheRightStep) {
    localList(csv({appRow("n0"), appRow("n1")}), 1);
    remote("shelf/Bookshelf.xml", settings(1));
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    javatest::setState("ConfigurationService.gotAllConfigurationFiles", "false");
    NQS::S3ServiceWrapper::instance()->sendNotification("fileNotReachable", "/elsewhere/config.json");
    advance(15.5f);
    EXPECT_EQ(javatest::callsTo("ConfigurationService", "loadExteranlConfigFiles").size(), 1u);
    EXPECT_EQ(requests("shelf/Bookshelf.xml"), 0);
    javatest::setState("ConfigurationService.gotAllConfigurationFiles", "true");
    NQS::S3ServiceWrapper::instance()->sendNotification("fileNotReachable", "/elsewhere/config.json");
    advance(15.5f);
    EXPECT_EQ(requests("shelf/Bookshelf.xml"), 1);
    settle(manager);
    EXPECT_EQ(manager->state(), CBookshelfMgr::Idle);
}

TEST_F(Bookshelf, AReloadDuringADownloadForcesOneAfterwards) {
    localList(csv({appRow("n0"), appRow("n1")}), 1);
    remote("shelf/Bookshelf.xml", settings(1)); // not newer: no list without force
    remote("shelf/BookList.csv", csv({appRow("m0"), appRow("m1")}));
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    configurationArrived();
    manager->reloadBookShelf(true);
    settle(manager);
    EXPECT_EQ(requests("shelf/BookList.csv"), 0);
    // The forced reload follows: waiting for the configuration again, which
    // it asked for.
    EXPECT_EQ(manager->state(), CBookshelfMgr::WaitForConfiguration);
    EXPECT_GE(javatest::callsTo("ConfigurationService", "loadExteranlConfigFiles").size(), 1u);
    configurationArrived();
    settle(manager);
    EXPECT_EQ(requests("shelf/BookList.csv"), 1);
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"m0", "m1"}));
    // A plain reload afterwards does not force.
    manager->reloadBookShelf(false);
    configurationArrived();
    settle(manager);
    EXPECT_EQ(requests("shelf/BookList.csv"), 1);
}

TEST_F(Bookshelf, WithoutNetworkTheReloadComesBackEvery15Seconds) {
    localList(csv({appRow("n0"), appRow("n1")}), 1);
    network(false);
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    EXPECT_EQ(manager->state(), CBookshelfMgr::Idle);
    network(true);
    advance(15.5f);
    EXPECT_EQ(manager->state(), CBookshelfMgr::WaitForConfiguration);
    EXPECT_GE(javatest::callsTo("ConfigurationService", "loadExteranlConfigFiles").size(), 1u);
}

TEST_F(Bookshelf, AShelfInTheCacheFolderIsReadFromThereAtTheNextStart) {
    localList(csv({appRow("n0"), appRow("n1")}), 1);
    Row withPicture = appRow("m0");
    withPicture.image = "m0.png";
    remote("shelf/Bookshelf.xml", settings(2));
    remote("shelf/BookList.csv", csv({withPicture, appRow("m1")}));
    remote("pics/m0.png", "icon m0");
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    configurationArrived();
    settle(manager);
    ASSERT_EQ(bundles(manager->current()), (std::vector<std::string>{"m0", "m1"}));

    // The next start: the list, its settings and its picture come from the
    // cache folder, and nothing is downloaded again.
    CBookshelfMgr::resetForTests();
    javatest::clearCalls();
    manager = CBookshelfMgr::instance();
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"m0", "m1"}));
    EXPECT_EQ(manager->current()->bookListVersion, 2);
    EXPECT_EQ(manager->current()->items[0]->localImagePath, (shelfCache() / "m0.png").string());
    configurationArrived();
    settle(manager);
    EXPECT_EQ(manager->state(), CBookshelfMgr::Idle);
    EXPECT_EQ(requests("shelf/BookList.csv"), 0);
    EXPECT_EQ(requests("pics/m0.png"), 0);
    EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"m0", "m1"}));
    // Found on disk: Java's assets check, which answers no for them as a
    // device's does, was not asked.
    for (const auto& call : javatest::callsTo("RepositoryService", "checkFileExistenceInAssets"))
        EXPECT_NE(call.args.at(0).rfind(cache().string(), 0), 0u) << call.args.at(0);
    EXPECT_FALSE(javaAssetsCheck((shelfCache() / "BookList.csv").string()));
    EXPECT_FALSE(javaAssetsCheck((shelfCache() / "m0.png").string()));
}

// The XML reader descends one call per level: a settings file too deep or
// too large is refused before reading (only its presence counts then), and
// the book list beside it is read as usual.
TEST_F(Bookshelf, ASettingsFileTooDeepOrTooLargeIsRefusedAndTheListStillRead) {
    network(false);
    const auto nested = [](const std::string& name, std::size_t levels) {
        std::string text;
        for (std::size_t i = 0; i < levels; ++i) text += "<" + name + ">";
        text += "<bookListVersion>7</bookListVersion>";
        for (std::size_t i = 0; i < levels; ++i) text += "</" + name + ">";
        return text;
    };
    struct Case {
        const char* name;
        std::string settings;
        int version;
        std::string refusal; // empty: read
    } cases[] = {
        {"100,000 levels", nested("a", 99999), 0, "nested 100000 levels deep, more than 64"},
        {"65 levels", nested("root", 64), 0, "nested 65 levels deep, more than 64"},
        {"64 levels", nested("root", 63), 7, ""},
        {"over 1 MiB", "<root><!--" + std::string(1024 * 1024, ' ') + "--></root>", 0,
         std::to_string(1024 * 1024 + 20) + " bytes, more than 1048576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBookshelfMgr::resetForTests();
        androidlog::clear();
        write(shelfCache() / "Bookshelf.xml", c.settings);
        write(shelfCache() / "BookList.csv", csv({appRow("c0"), appRow("c1")}));
        onAppSizedStack([] { CBookshelfMgr::instance(); });
        CBookshelfMgr* manager = CBookshelfMgr::instance();
        EXPECT_EQ(manager->current()->bookListVersion, c.version);
        EXPECT_EQ(bundles(manager->current()), (std::vector<std::string>{"c0", "c1"}));
        const std::string line =
            "CBookshelfMgr: refused the settings file " + (shelfCache() / "Bookshelf.xml").string() + ": ";
        EXPECT_EQ(logged(line + c.refusal), !c.refusal.empty());
    }
}

TEST_F(Bookshelf, TheShelfInViewSwitchesMultiTouchOff) {
    localList(csv({appRow("n0"), appRow("n1")}), 1);
    CBookshelfMgr* manager = CBookshelfMgr::instance();
    manager->setInView(true);
    EXPECT_TRUE(manager->isInView());
    manager->setInView(false);
    const auto calls = javatest::callsTo("EngineActivity", "setMultipleTouchEnabled");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"false"});
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"true"});
}

} // namespace
