// The launch and the reload verdicts with the bookshelf manager and the
// house-ads wrapper in place of their stand-ins.
#include "LaunchFixture.h"

#include "nqs/services/S3ServiceWrapper.h"
#include "shell/bookshelf/CBookshelfMgr.h"
#include "shell/bookshelf/MarketingSeams.h"
#include "shell/houseads/HouseAdsService.h"

#include <fstream>

namespace {

using qvServices::CBookshelfMgr;
using qvServices::HouseAdsService;

// Unlike the lifecycle fixture, SetUp does not launch: a test can first set what the Java side
// answers, and then start the game itself.
class MarketingInLaunch : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // Comes after the base SetUp and before any launch, so that the launch already calls the
        // installed parts.
        qvServices::installMarketingSeams(qvServices::LaunchSeams::instance());
        addImage("Default.png", 30, 60);
        addFile("platform/bookshelf/Bookshelf.xml", "<root><bookListVersion>1</bookListVersion></root>");
        // The header line names the columns; the two rows below it become two items with the
        // bundle ids a1 and a2, in that order.
        addFile("platform/bookshelf/BookList.csv",
                "type,image,bundleID,appName\nicon,blank,a1,One\nicon,blank,a2,Two\n");
    }
    void addFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = m_assets / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // The ids in the order of the wrapper's list, so comparisons check the order as well as the
    // content.
    static std::vector<std::string> houseAdBundles() {
        std::vector<std::string> names;
        for (const auto* item : HouseAdsService::getInstance()->items()) names.push_back(item->bundleId);
        return names;
    }
    // Queues the verdict and runs the one frame that drains it. A restart needs further frames
    // from the caller.
    static void reload(int status) {
        callOnJavaThread("com/brevlin/mobile/services/ActionUtilsWrapperJni", "reloadServices",
                         {std::to_string(status)});
        frame(0.005f);
    }
    // The manager's download ends (no remote settings file) and it rests.
    static void finishDownload() {
        NQS::S3ServiceWrapper::instance()->sendNotification("fileLoaded", "/elsewhere/config.json");
        frames(3, 0.005f);
        // Idle is the starting point the reload test needs: only from there does a later
        // WaitForConfiguration prove that a new reload began.
        ASSERT_EQ(CBookshelfMgr::instance()->state(), CBookshelfMgr::Idle);
    }
};

TEST_F(MarketingInLaunch, TheLaunchBuildsTheShelfAndTheHouseAdsList) {
    javatest::setState("AppshelfServiceBridge.houseAdsConfiguration", R"({"apps":[{"bundleId":"j1"}]})");
    launchAndStart();
    EXPECT_EQ(seamCount("bookshelf.create"), 0);
    EXPECT_EQ(seamCount("houseAds.init"), 0);
    ASSERT_EQ(CBookshelfMgr::instance()->current()->items.size(), 2u);
    EXPECT_EQ(CBookshelfMgr::instance()->state(), CBookshelfMgr::WaitForConfiguration);
    // The wrapper's init comes after the shelf and takes the platform's list.
    EXPECT_EQ(houseAdBundles(), std::vector<std::string>{"j1"});
}

// No platform list is set here, so the ids come from BookList.csv; with a list, as in the test
// before, only "j1" appears.
TEST_F(MarketingInLaunch, WithoutThePlatformsListTheHouseAdsTakeTheAppsBookList) {
    launchAndStart();
    EXPECT_EQ(houseAdBundles(), (std::vector<std::string>{"a1", "a2"}));
}

TEST_F(MarketingInLaunch, NewSessionsReloadTheShelf) {
    launchAndStart();
    const struct {
        int status;
        bool newSession;
    } cases[] = {{0, false}, {1, true}, {2, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Needed in each row: the launch and each new session leave the manager waiting, and a row
        // that began so could not tell a reload from none.
        finishDownload();
        reload(c.status);
        // 0.015 s more lets the restart of status 2 finish within its own row.
        frames(3, 0.005f);
        EXPECT_EQ(CBookshelfMgr::instance()->state(),
                  c.newSession ? CBookshelfMgr::WaitForConfiguration : CBookshelfMgr::Idle);
    }
}

} // namespace
