// House ads: the list taken from the shelf or the platform, banners composed
// once and answered in turn, and the banner slot's request, which waits on
// its Java thread for the GL thread (this test's thread, stepping frames).
#include "shell/MarketingFixture.h"
#include "nqs/services/CMService.h"
#include "shell/bookshelf/CBookshelfMgr.h"
#include "shell/houseads/HouseAdsService.h"
#include "shell/houseads/HouseAdsServiceWrapper.h"
#include "SourcePath.h"

#include <engine/Image.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <sstream>
#include <thread>

using qvServices::BookItem;
using qvServices::HouseAdsService;
using qvServices::HouseAdsServiceWrapper;

// Runs the house-ad path from both ends: lists of BookItem go into HouseAdsService, and a Java
// thread asks for the next banner. That thread blocks until the test's thread, acting as the GL
// thread, steps a frame in which the service prepares the answer. The answer is a picture path, a
// link and a bundle identifier. It stays in place between requests, so a request that can prepare
// nothing new gets the previous one. Each setList discards the composed banners, and the turn then
// moves through the held apps in list order.
extern "C" void Java_com_brevlin_mobile_services_AdGeneratorService_getHouseAd(JNIEnv*, jobject);

namespace {

constexpr const char* kAdService = "com/brevlin/mobile/services/AdGeneratorService";

// One answer of the slot, a line for each field in this order. The text "null" means that Java's
// field was never set, and an empty string means that a request was answered without a banner.
struct Fields {
    std::string path, link, bundleId;
};

class HouseAds : public MarketingTest {
protected:
    void SetUp() override {
        MarketingTest::SetUp();
        const auto ads = assets() / "platform" / "houseAds";
        picture(ads / "houseAdBack0.jpg", 728, 90, 0xD8E4F0FF);
        picture(ads / "houseAdBack1.jpg", 728, 90, 0xF0E0C8FF);
        picture(ads / "houseAdBack2.jpg", 728, 90, 0xD0F0D0FF);
        disc(ads / "icon_mask.png", 80);
        picture(ads / "free.png", 64, 32, 0x20A040FF);
        picture(ads / "buy.png", 64, 32, 0xC03020FF);
        const auto icons = assets() / "platform" / "bookshelf" / "booksIcons";
        picture(icons / "icon.png", 100, 100, 0x2040E0FF, 0xE02080FF);
        picture(icons / "shot.png", 40, 40, 0xF0C020FF);
        // The width decides the scale as 728 / width: 1.0 here, and about 1.264 for the width of
        // 576 used in a later test.
        javatest::setState("AdGeneratorService.adWidth", "728");
        javatest::setState("AdGeneratorService.adHeight", "90");
        HouseAdsService::resetForTests();
        // Fetched after the reset, so each test starts with the turn at the first app and with an
        // empty answer.
        service = HouseAdsService::getInstance();
    }

    // Builds an item that the service accepts: the type "icon" gets it into the list, and the two
    // picture names match files made in SetUp. Tests change single fields to provoke the other
    // cases.
    static std::unique_ptr<BookItem> app(const std::string& bundle, const std::string& name = "An app") {
        auto item = std::make_unique<BookItem>();
        item->type = "icon";
        item->image = "icon.png";
        item->marketingImage = "shot.png";
        item->bundleId = bundle;
        item->appleAppId = "id-" + bundle;
        item->appName = name;
        item->description = "A short description";
        item->priceTier = "0";
        return item;
    }
    // The service receives plain pointers, so the caller's vector has to keep the items alive
    // through the call.
    void setList(const std::vector<std::unique_ptr<BookItem>>& owned) {
        std::vector<BookItem*> list;
        for (const auto& item : owned) list.push_back(item.get());
        service->setBookList(list);
    }
    // The order matters as well as the content, because it is the order in which the banners take
    // their turn.
    std::vector<std::string> heldBundles() const {
        std::vector<std::string> bundles;
        for (const auto* item : service->items()) bundles.push_back(item->bundleId);
        return bundles;
    }

    // The banner slot's request on its Java thread; this thread runs frames
    // until it returns (or only waits, with runFrames false).
    Fields request(bool runFrames = true) {
        std::atomic<bool> done{false};
        std::string answer;
        // The request needs a thread of its own because it waits for the GL thread. Made from this
        // thread it would wait for frames that nobody runs.
        std::thread slot([&] {
            std::string error;
            // A failed Java call puts its error text where the path is expected, so the comparison
            // in the test shows the reason.
            answer = javatest::callStatic(kAdService, "requestHouseAd", {}, false, &error).value_or("error: " + error);
            // Set last, after the answer is written, because the loop below stops stepping frames
            // as soon as it sees it.
            done = true;
        });
        while (!done) {
            // Without frames the loop ends only when the request gives up by itself, through a
            // pause or its time limit.
            if (runFrames) frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        slot.join();
        std::istringstream lines(answer);
        Fields fields;
        // A line that is not there leaves its field empty, so a short answer does not fail here
        // but in the test's comparison.
        std::getline(lines, fields.path);
        std::getline(lines, fields.link);
        std::getline(lines, fields.bundleId);
        return fields;
    }

    HouseAdsService* service = nullptr;
};

TEST_F(HouseAds, FiveAppsAreAnsweredInTurnEachBannerComposedOnce) {
    std::vector<std::unique_ptr<BookItem>> owned;
    for (int i = 0; i < 5; ++i) owned.push_back(app("com.other.app" + std::to_string(i)));
    setList(owned);
    const std::string folder = (cache() / "houseAds").string() + "/";
    // The sixth request wraps round to app 0 and gets the same file again, so the folder holds
    // five pictures and not six.
    for (int i : {0, 1, 2, 3, 4, 0}) {
        const Fields fields = request();
        EXPECT_EQ(fields.path, folder + "houseAd_" + std::to_string(i) + ".jpg");
        EXPECT_EQ(fields.bundleId, "com.other.app" + std::to_string(i));
        // The store page puts "id" before the identifier, and app() already starts its identifiers
        // with "id-", hence "idid-".
        EXPECT_EQ(fields.link, "https://itunes.apple.com/app/idid-com.other.app" + std::to_string(i));
        EXPECT_TRUE(exists(fields.path));
    }
    EXPECT_EQ(listing(cache() / "houseAds").size(), 5u);
    // A new list throws the banners away.
    setList(owned);
    // File names carry the position in the list and not the app. A houseAd_0.jpg kept from an
    // earlier list could show a different app.
    EXPECT_TRUE(listing(cache() / "houseAds").empty());
}

TEST_F(HouseAds, TheGlStepAloneTakesTheNextBanner) {
    std::vector<std::unique_ptr<BookItem>> owned;
    for (int i = 0; i < 2; ++i) owned.push_back(app("com.other.app" + std::to_string(i)));
    setList(owned);
    const std::string folder = (cache() / "houseAds").string() + "/";
    for (int i : {0, 1, 0}) {
        // Called on the test's own thread, the step needs neither a Java thread nor a frame, and
        // the answer is ready when it returns.
        service->getHouseAdAsync();
        EXPECT_EQ(service->currentAnswer().path, folder + "houseAd_" + std::to_string(i) + ".jpg");
        EXPECT_EQ(service->currentAnswer().bundleId, "com.other.app" + std::to_string(i));
    }
    // The index counts turns and does not wrap by itself. The third turn has index 2, and 2 modulo
    // 2 apps gives app 0 again.
    EXPECT_EQ(service->turnIndex(), 3u);
}

TEST_F(HouseAds, TheListHoldsAppsNotInstalledThenInstalledOnesUpToThree) {
    // Apps not yet installed come first and all stay, even when there are four. Installed ones
    // only fill the list up to three: two not installed leave room for i1 but not for i2.
    struct Case {
        std::vector<std::pair<std::string, bool>> apps; // bundle, installed
        std::vector<std::string> held;
    } cases[] = {
        {{{"i1", true}, {"i2", true}, {"i3", true}, {"i4", true}}, {"i1", "i2", "i3"}},
        {{{"n1", false}, {"i1", true}, {"n2", false}, {"i2", true}}, {"n1", "n2", "i1"}},
        {{{"n1", false}, {"n2", false}, {"n3", false}, {"n4", false}, {"i1", true}}, {"n1", "n2", "n3", "n4"}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<BookItem>> owned;
        std::string installedApps;
        for (const auto& [bundle, installed] : c.apps) {
            owned.push_back(app(bundle));
            if (installed) installedApps += bundle + ",";
        }
        // Set before setList, because that call is where installed apps are told from the others.
        javatest::setState("AppLauncherService.installed", installedApps);
        // An entry of the type "banner" at the very front must not be held, nor use up one of the
        // places.
        auto banner = app("n0");
        banner->type = "banner";
        owned.insert(owned.begin(), std::move(banner));
        setList(owned);
        EXPECT_EQ(heldBundles(), c.held);
    }
}

TEST_F(HouseAds, TheLinkIsTheExternalLinkTheLinkOrTheStorePage) {
    // The external link wins over the link, and the store page is the last choice. A refused link
    // counts as absent: in the last row both are refused and the amazon page is left. Without a
    // store name the Apple page is used.
    struct Case {
        const char* store;
        const char* externalLink;
        const char* link;
        const char* expected;
    } cases[] = {
        {"", "", "", "https://itunes.apple.com/app/id555"},
        {"apple", "", "", "https://itunes.apple.com/app/id555"},
        {"google", "", "", "https://play.google.com/store/apps/details?id=com.other.game"},
        {"amazon", "", "", "http://www.amazon.com/gp/mas/dl/android?p=com.other.game"},
        {"google", "https://example.com/ext", "https://example.com/link", "https://example.com/ext"},
        {"google", "", "market://details?id=x", "market://details?id=x"},
        // Links with other schemes are not handed to Java.
        {"google", "javascript:alert(1)", "https://example.com/link", "https://example.com/link"},
        {"amazon", "file:///data/x", "intent://x", "http://www.amazon.com/gp/mas/dl/android?p=com.other.game"},
    };
    for (const Case& c : cases) {
        javatest::setState("ConfigurationService.store", c.store);
        qvServices::HouseAdsItem item;
        item.bundleId = "com.other.game";
        // Only the Apple page is built from this number; the other two stores use the bundle
        // identifier.
        item.appleAppId = "555";
        item.externalLink = c.externalLink;
        item.link = c.link;
        const HouseAdsService::Answer click = service->getClickParams(item);
        EXPECT_EQ(click.link, c.expected) << c.store << " " << c.externalLink << " " << c.link;
        EXPECT_EQ(click.bundleId, "com.other.game");
    }
}

TEST_F(HouseAds, TitlesAndTextsAreCutByCodePoints) {
    const std::string title26 = "Twenty-six characters long";
    ASSERT_EQ(title26.size(), 26u);
    // At this scale a title may have 25 characters. A longer one keeps 22 and gets three dots,
    // which makes 25 again.
    EXPECT_EQ(HouseAdsService::shortenTitle(title26, 1.264f), "Twenty-six characters ...");
    EXPECT_EQ(HouseAdsService::shortenTitle(title26, 1.0f), title26);
    EXPECT_EQ(HouseAdsService::shortenTitle(std::string(25, 'a'), 1.264f), std::string(25, 'a'));
    // At scale 1.0 the limit is 30, so 31 characters become 27 and three dots.
    EXPECT_EQ(HouseAdsService::shortenTitle(std::string(31, 'a'), 1.0f), std::string(27, 'a') + "...");
    // Texts have limits of their own: 28 characters are cut to 24 plus three dots at scale 0.5,
    // while at scale 1.0 as many as 37 stay whole.
    EXPECT_EQ(HouseAdsService::shortenText(std::string(28, 'b'), 0.5f), std::string(24, 'b') + "...");
    EXPECT_EQ(HouseAdsService::shortenText(std::string(37, 'b'), 1.0f), std::string(37, 'b'));
    EXPECT_EQ(HouseAdsService::shortenText(std::string(38, 'b'), 1.0f), std::string(34, 'b') + "...");
    // These 26 characters take 52 bytes. The cut must leave 22 whole characters, which are 44
    // bytes; counting bytes would cut after the eleventh character.
    std::string accented;
    for (int i = 0; i < 26; ++i) accented += "\xC3\xA9"; // é, two bytes each
    std::string expected;
    for (int i = 0; i < 22; ++i) expected += "\xC3\xA9";
    EXPECT_EQ(HouseAdsService::shortenTitle(accented, 1.264f), expected + "...");
}

// Disabled, nothing is prepared: the previous answer stands, and the turn
// goes on where it was once the mode changes.
TEST_F(HouseAds, DisableKeepsThePreviousAnswerAndComposesNothing) {
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    owned.push_back(app("com.other.b"));
    setList(owned);
    const Fields first = request();
    EXPECT_EQ(first.bundleId, "com.other.a");
    // Changed without a new setList, which shows that the mode is looked at with each request.
    javatest::setState("ConfigurationService.houseAdsMode", "disable");
    for (int i = 0; i < 2; ++i) {
        const Fields fields = request();
        EXPECT_EQ(fields.path, first.path);
        EXPECT_EQ(fields.link, first.link);
        EXPECT_EQ(fields.bundleId, "com.other.a");
    }
    EXPECT_FALSE(std::filesystem::exists(service->bannerFolder() + "houseAd_1.jpg")); // not composed
    javatest::setState("ConfigurationService.houseAdsMode", "enableNonClickable");
    EXPECT_EQ(request().bundleId, "com.other.b");
}

TEST_F(HouseAds, BeforeAnyAppListTheFirstRequestBuildsTheServiceAndAnswersEmptyStrings) {
    // The fixture's service pointer must not be used from here until it is fetched again below.
    HouseAdsService::discardForTests();
    // Paused: nothing is built, the fields stay unset.
    engine::Director::instance().pause();
    // "null" is how Java prints a field that was never set. After an answered request the same
    // field holds an empty string.
    EXPECT_EQ(request(false).path, "null");
    engine::Director::instance().resume();
    // existingInstance looks without building, so the check cannot itself create the service that
    // it expects to be absent.
    EXPECT_EQ(HouseAdsService::existingInstance(), nullptr);

    const Fields fields = request();
    EXPECT_EQ(fields.path, "");
    EXPECT_EQ(fields.link, "");
    EXPECT_EQ(fields.bundleId, "");
    service = HouseAdsService::existingInstance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->bannerFolder(), (cache() / "houseAds").string() + "/");
}

TEST_F(HouseAds, AnEmptyListOrNoBannerKeepsTheAnswer) {
    Fields fields = request();
    EXPECT_EQ(fields.path, ""); // the answer so far: empty strings
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    setList(owned);
    const Fields first = request();
    EXPECT_EQ(first.bundleId, "com.other.a");
    // The marketing picture is missing now: the banner cannot be composed,
    // and the previous answer stays.
    owned[0]->marketingImage = "missing.png";
    owned[0]->bundleId = "com.other.b";
    setList(owned);
    fields = request();
    EXPECT_EQ(fields.bundleId, "com.other.a");
    EXPECT_EQ(fields.path, first.path);
    // The created mark must not be set for a banner that failed, since it says that the picture
    // exists.
    EXPECT_FALSE(service->items()[0]->created);
}

TEST_F(HouseAds, WithoutAnAdSizeNoBannerIsMadeAndTheScaleIsNotKept) {
    // No scale can be worked out from a width of 0, as 728 / 0 has no usable value.
    javatest::setState("AdGeneratorService.adWidth", "0");
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    setList(owned);
    EXPECT_EQ(request().path, ""); // the previous answer: none yet
    // A negative scale means that none is known yet. Keeping a value from the failed attempt would
    // stop the next request from using the width set below.
    EXPECT_LT(service->scale(), 0.0f);
    javatest::setState("AdGeneratorService.adWidth", "576");
    EXPECT_EQ(request().bundleId, "com.other.a");
    // 728 / 576 = 1.2639, now kept.
    EXPECT_NEAR(service->scale(), 1.264f, 0.001f);
}

TEST_F(HouseAds, TheRequestWaitsForTheGlThreadsAnswer) {
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    setList(owned);

    std::atomic<bool> done{false};
    std::string answer;
    std::thread slot([&] {
        answer = javatest::callStatic(kAdService, "requestHouseAd", {}, false).value_or("error");
        done = true;
    });
    // Time for a premature answer to show itself. No frame runs meanwhile, so the request has
    // nothing to return.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done) << "answered before the GL thread ran";
    while (!done) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    slot.join();
    // The answer is read only after the join, when the other thread can no longer write to it.
    EXPECT_NE(answer.find("com.other.a"), std::string::npos) << answer;
}

TEST_F(HouseAds, APausedEngineGivesNoAnswerAndALateAnswerIsNotTaken) {
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    owned.push_back(app("com.other.b"));
    setList(owned);
    engine::Director& director = engine::Director::instance();

    // Paused before the request: it returns at once, nothing posted.
    director.pause();
    EXPECT_EQ(request(false).path, "null");
    // A request made while paused must leave nothing in the queue, or the work would run at the
    // next frame after resuming and use up a turn.
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 0u);
    director.resume();

    // Paused during the wait: released without an answer.
    std::atomic<bool> done{false};
    std::thread slot([&] {
        javatest::callStatic(kAdService, "requestHouseAd", {}, false);
        done = true;
    });
    while (NQS::GlThreadQueue::instance().pendingCount() == 0) std::this_thread::yield();
    // The loop above has seen the request in the queue, so this pause meets a waiting request and
    // not one that would turn back at the start.
    director.pause();
    slot.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(request(false).path, "null");
    director.resume();

    // The first request's answer comes late (item 0); the next request gets
    // its own (item 1).
    const Fields next = request();
    // A late answer taken by mistake would show here as com.other.a, and the turn of app b would
    // be lost to this caller.
    EXPECT_EQ(next.bundleId, "com.other.b");
}

TEST_F(HouseAds, AnUnansweredRequestTimesOut) {
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    setList(owned);
    // Nothing pauses the engine and no frame runs, so the request's own time limit is the one
    // thing that can end it.
    EXPECT_EQ(request(false).path, "null"); // no frame ever runs
    frame();                                // the late answer is prepared and not taken
    // With a single app each turn gives the same banner, so the extra turn taken by the late
    // answer does not change the result.
    EXPECT_EQ(request().bundleId, "com.other.a");
}

TEST_F(HouseAds, ACallerWithoutTheFieldsIsSkipped) {
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    setList(owned);
    std::atomic<bool> done{false};
    std::string pending;
    std::thread caller([&] {
        JNIEnv* env = javatest::env();
        // A plain java.lang.Object has none of the fields that the native method fills in.
        jclass objectClass = env->FindClass("java/lang/Object");
        jmethodID make = env->GetMethodID(objectClass, "<init>", "()V");
        jobject plain = env->NewObject(objectClass, make);
        // The entry point is called directly but still waits for the GL thread, so the main thread
        // has to step frames as in request().
        Java_com_brevlin_mobile_services_AdGeneratorService_getHouseAd(env, plain);
        // A failed field lookup leaves a NoSuchFieldError pending in JNI. The empty text checked
        // below shows that the method cleared it before returning.
        pending = javatest::takeException(env);
        env->DeleteLocalRef(plain);
        env->DeleteLocalRef(objectClass);
        done = true;
    });
    while (!done) {
        frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    caller.join();
    EXPECT_EQ(pending, "");
    EXPECT_TRUE(logged("field mCurrentHouseAdPath is missing"));
}

TEST_F(HouseAds, ThePlatformsConfigurationIsReadFromJson) {
    // The flag taken is the return value and bundles is the list held afterwards. A refused
    // document must leave the earlier list whole, even when it breaks off after a complete first
    // entry. An empty entry is still read as an app, with an empty bundle identifier.
    struct Case {
        const char* json;
        bool taken;
        std::vector<std::string> bundles;
    } cases[] = {
        {R"({"apps":[{"inHouseThumbnail":"icon.png","bundleId":"b1","applicationId":"11","appUrl":"https://x/1",)"
         R"("applicationName":"One","description":"First","thumbnail":"ignored.png"},{"bundleId":"b2"}]})",
         true,
         {"b1", "b2"}},
        {R"({"apps":[{}]})", true, {""}},
        {R"({"apps":[{"bundleId":"b1"},)", false, {"kept"}},
        {R"({"other":[]})", false, {"kept"}},
        {"not json", false, {"kept"}},
        {"", false, {"kept"}},
    };
    for (const Case& c : cases) {
        // The list is set anew in each round, because a configuration that was taken has replaced
        // it.
        std::vector<std::unique_ptr<BookItem>> owned;
        owned.push_back(app("kept"));
        setList(owned);
        // An empty string in the table means that no configuration is present at all, so the state
        // is removed and not set to empty text.
        if (*c.json)
            javatest::setState("AppshelfServiceBridge.houseAdsConfiguration", c.json);
        else
            javatest::removeState("AppshelfServiceBridge.houseAdsConfiguration");
        EXPECT_EQ(HouseAdsServiceWrapper::getInstance()->initFromAppshelf(), c.taken) << c.json;
        EXPECT_EQ(heldBundles(), c.bundles) << c.json;
    }
    const qvServices::HouseAdsItem* first = nullptr;
    javatest::setState("AppshelfServiceBridge.houseAdsConfiguration", cases[0].json);
    // Read once more because the last round left the list with the single app "kept".
    HouseAdsServiceWrapper::getInstance()->initFromAppshelf();
    first = service->items()[0];
    // The JSON has no type; the reader gives each app the one that lets it be shown.
    EXPECT_EQ(first->type, "icon");
    // The picture comes from inHouseThumbnail. The thumbnail in the same entry must be passed
    // over.
    EXPECT_EQ(first->image, "icon.png");
    EXPECT_EQ(first->appleAppId, "11");
    EXPECT_EQ(first->link, "https://x/1");
    EXPECT_EQ(first->appName, "One");
    EXPECT_EQ(first->description, "First");
    EXPECT_EQ(service->items()[1]->image, "");
}

// The JSON reader descends one call per level: a deep document would
// overflow the GL thread's stack, so it is refused before reading.
TEST_F(HouseAds, AConfigurationTooDeepOrTooLargeIsRefusedAndTheListKept) {
    // "apps" holding one entry nested to the given depth in all.
    const auto nested = [](std::size_t levels) {
        // The outer object and the "apps" array are two levels already, so 64 in all needs 62
        // nested brackets inside.
        return R"({"apps":[)" + std::string(levels - 2, '[') + std::string(levels - 2, ']') + "]}";
    };
    // Only three levels deep, so the size alone can be the reason for refusing it. The description
    // is 1 MiB by itself, and the text around it takes the total over the limit.
    const std::string large = R"({"apps":[{"bundleId":"big","description":")" + std::string(1024 * 1024, 'x') + "\"}]}";
    struct Case {
        const char* name;
        std::string json;
        const char* refusal; // null: read
    } cases[] = {
        {"100,000 levels", nested(100000), "nested 100000 levels deep, more than 64"},
        {"65 levels", nested(65), "nested 65 levels deep, more than 64"},
        {"64 levels", nested(64), nullptr},
        {"over 1 MiB", large, "bytes, more than 1048576"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<BookItem>> owned;
        owned.push_back(app("kept"));
        setList(owned);
        javatest::setState("AppshelfServiceBridge.houseAdsConfiguration", c.json);
        bool taken = false;
        // The depth of the document is paid for in stack, so the read runs on a stack of the app's
        // size. The flag is written by reference and read once the call has returned.
        onAppSizedStack([&] { taken = HouseAdsServiceWrapper::getInstance()->initFromAppshelf(); });
        EXPECT_EQ(taken, c.refusal == nullptr);
        if (c.refusal) {
            EXPECT_EQ(heldBundles(), std::vector<std::string>{"kept"});
            // The size message begins with the document's byte count, while the depth messages
            // begin with their own text.
            EXPECT_TRUE(logged(std::string("HouseAdsServiceWrapper::initFromAppshelf refused the house-ads "
                                           "configuration: ") +
                               (c.json.size() > 1024 * 1024 ? std::to_string(c.json.size()) + " " : "") + c.refusal));
        } else {
            // An entry made of nested arrays has no bundle identifier but still counts as one app.
            EXPECT_EQ(heldBundles(), std::vector<std::string>{""});
        }
    }
}

TEST_F(HouseAds, TheLaunchListFallsBackToTheAppsBookList) {
    // No platform configuration is set in this test, so init has to fall back to this file.
    write(assets() / "platform" / "bookshelf" / "BookList.csv",
          "type,image,bundleID,appName\nicon,icon.png,c1,One\nicon,icon.png,c2,Two\n");
    HouseAdsServiceWrapper::getInstance()->init();
    EXPECT_EQ(heldBundles(), (std::vector<std::string>{"c1", "c2"}));
    // Without the appName column the file is refused, and the two apps read before stay in the
    // list.
    write(assets() / "platform" / "bookshelf" / "BookList.csv", "type,image,bundleID\nicon,icon.png,c3\n");
    HouseAdsServiceWrapper::getInstance()->init();
    EXPECT_TRUE(logged("HouseAdsServiceWrapper::createBooksList Failed."));
    EXPECT_EQ(heldBundles(), (std::vector<std::string>{"c1", "c2"}));
}

TEST_F(HouseAds, TheShelfsLocationLoadedEventReadsTheConfigurationOnTheGlThread) {
    javatest::setState("AppshelfServiceBridge.houseAdsConfiguration", R"({"apps":[{"bundleId":"z1"}]})");
    // The event arrives on a Java thread and may only queue the work there. The list is still
    // empty right after the call and is filled by the next frame.
    callOnJavaThread("com/brevlin/mobile/services/ZORBDelegateWrapperJni", "appshelfLocationLoaded");
    EXPECT_TRUE(service->items().empty());
    frame();
    EXPECT_EQ(heldBundles(), (std::vector<std::string>{"z1"}));
}

TEST_F(HouseAds, WithoutACacheFolderNothingIsDeletedCreatedOrComposed) {
    // Hidden before the reset, because the new service asks for its cache folder when it is built.
    hideClass("com/brevlin/mobile/services/RepositoryService");
    HouseAdsService::resetForTests();
    EXPECT_EQ(service->bannerFolder(), "");
    std::vector<std::unique_ptr<BookItem>> owned;
    owned.push_back(app("com.other.a"));
    setList(owned);
    // Having nowhere to write counts like a banner that cannot be composed: the answer so far
    // stands, and it is still empty.
    EXPECT_EQ(request().path, "");
    EXPECT_FALSE(service->items()[0]->created);
    // The shelf manager is inert too.
    qvServices::CBookshelfMgr::resetForTests();
    qvServices::CBookshelfMgr* manager = qvServices::CBookshelfMgr::instance();
    manager->reloadBookShelf(true);
    // The manager was asked to reload and must not have begun, as it has no folder to load into.
    EXPECT_EQ(manager->state(), qvServices::CBookshelfMgr::Idle);
    NQS::jni::resetForTests();
    // An empty folder name must not reach the repository as something to delete or create, and
    // nothing may be downloaded without a place to put it.
    EXPECT_TRUE(javatest::callsTo("RepositoryService", "deleteDirectory").empty());
    EXPECT_TRUE(javatest::callsTo("RepositoryService", "createDir").empty());
    EXPECT_TRUE(javatest::callsTo("S3Service", "loadRemoteResource").empty());
}

TEST_F(HouseAds, TheRepositoryDeletesOnlyFoldersGivenByTheirFullPath) {
    // The process id keeps runs that share a working directory from meeting in the same folder.
    const std::string relative = "pet-house-ads-probe-" + std::to_string(::getpid());
    std::filesystem::create_directories(relative + "/inside");
    // An empty path, a relative one and a nested relative one must each leave the folder as it
    // was, since what they point to depends on the working directory.
    for (const std::string& path : {std::string(), relative, relative + "/inside"}) {
        NQS::CMService::deleteFolder(path);
        EXPECT_TRUE(exists(relative + "/inside")) << "'" << path << "'";
    }
    // The test clears up by itself, because deleteFolder has just refused this path.
    std::filesystem::remove_all(relative);
    std::filesystem::create_directories(root() / "gone" / "inside");
    NQS::CMService::deleteFolder((root() / "gone").string());
    EXPECT_FALSE(exists(root() / "gone"));
}

// The picture of a banner, compared with the one kept beside this test.
TEST_F(HouseAds, AComposedBannerMatchesTheReference) {
    std::vector<std::unique_ptr<BookItem>> owned;
    // The name has 28 characters, below the limit of 30 at scale 1.0, so it appears in full.
    owned.push_back(app("com.other.a", "Banner Test Application Name"));
    // A price tier other than "0" brings the buy button in place of the free one, whose colour is
    // checked at the end.
    owned[0]->priceTier = "2";
    setList(owned);
    const Fields fields = request();
    ASSERT_TRUE(exists(fields.path)) << fields.path;
    engine::Image* made = engine::Image::createWithFile(fields.path);
    ASSERT_NE(made, nullptr);
    const std::string reference = testsupport::sourceFolder(__FILE__) + "/reference_banner.png";
    // With this variable set the banner just made becomes the reference, and the comparison below
    // then measures it against itself. Look at the new picture before keeping it.
    if (std::getenv("PET_UPDATE_REFERENCES") != nullptr) {
        ASSERT_TRUE(made->saveToFile(reference));
    }
    engine::Image* expected = engine::Image::createWithFile(reference);
    ASSERT_NE(expected, nullptr) << reference;
    // Equal sizes are required and not just expected, because the loop below uses one index for
    // both pictures.
    ASSERT_EQ(made->getWidth(), expected->getWidth());
    ASSERT_EQ(made->getHeight(), expected->getHeight());
    double total = 0;
    int worst = 0;
    const auto& a = made->getData();
    const auto& b = expected->getData();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int d = std::abs(int(a[i]) - int(b[i]));
        total += d;
        worst = std::max(worst, d);
    }
    // The banner is stored as a JPEG, which changes values slightly. The average allows for that,
    // and the limit on the worst difference still catches a small part that is out of place.
    EXPECT_LT(total / a.size(), 2.0);
    EXPECT_LT(worst, 64);
    // The parts are where they belong: the button at the right, the icon's
    // masked corner shows the background.
    EXPECT_EQ(made->getWidth(), 728);
    // A pixel holds red in its top byte, then green, blue and alpha. The buy picture has a red of
    // 0xC0 and the free one 0x20, so the limit of 0x90 tells them apart.
    const std::uint32_t button = made->pixelAt(728 - 78, 90 - 45);
    EXPECT_GT(button >> 24, 0x90u) << std::hex << button; // the buy button's red
    const std::uint32_t corner = made->pixelAt(12, 90 - 4);
    // The three backgrounds have a blue of 0xFF, 0xC8 and 0xD0, so the check holds whichever one
    // the banner was given.
    EXPECT_GT((corner >> 8) & 0xFF, 0xC0u) << std::hex << corner; // background blue, not the icon
}

} // namespace
