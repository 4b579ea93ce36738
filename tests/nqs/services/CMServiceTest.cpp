/*
 * Checks CMService from both ends: files sit in a real temporary tree, while javatest states set
 * what the Java side answers. A test arranges files and states, calls a CMService function, then
 * looks at the returned value, at the recorded Java calls or at the log. The tests on
 * ContentManager start from the same small tree. The parameterised suite needs no files, because
 * it takes away a Java class, object or method and expects one exact log line. Since the states
 * and the CMService instance are shared, tests that replace something do so after the calls that
 * still need it.
 */
#include "SourcePath.h"
#include "../jni/JavaServiceTest.h"

#include "nqs/services/CMService.h"
#include "nqs/services/RepositoryService.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using NQS::CMService;

// An assets folder and an external files folder of the test's own.
class ContentManager : public JavaServiceTest {
protected:
    // The base is set up first and torn down last, so the folders and states made here live wholly
    // inside its lifetime.
    void SetUp() override {
        JavaServiceTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folders.
        root = fs::path(testing::TempDir()) / ("content_" + std::to_string(::getpid()));
        // Tests in one process share this name, and a run that stopped before TearDown leaves
        // files behind, so the tree is cleared before it is filled.
        fs::remove_all(root);
        assets = root / "assets";
        external = root / "external";
        // pic.png exists in assets, in assets/fr and in external. The three files have the same
        // content, so a test can tell which one was chosen only by the path it gets back.
        touch(assets / "pic.png");
        touch(assets / "fr" / "pic.png");
        // touch creates parent folders, so data.csv becomes a folder here, not a file.
        touch(assets / "data.csv" / "x.png");
        touch(external / "downloaded.png");
        touch(external / "pic.png");
        javatest::setState("RepositoryService.assetsDir", assets.string());
        javatest::setState("ApplicationService.externalFilesDir", external.string());
    }
    void TearDown() override {
        fs::remove_all(root);
        JavaServiceTest::TearDown();
    }
    // std::ofstream does not create folders and would fail without a word, so the parents are made
    // first. The single byte written is what getFileContent is later expected to return.
    static void touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    fs::path root, assets, external;
};

// An asset is answered by the name as it was passed, a file in the external folder by its full
// path.
TEST_F(ContentManager, ResolutionOrder) {
    EXPECT_EQ(CMService::lookForFile("pic.png"), "pic.png"); // assets win over the external folder
    EXPECT_EQ(CMService::lookForFile("downloaded.png"), (external / "downloaded.png").string());
    EXPECT_EQ(CMService::lookForFile("nowhere.png"), "");
    // The same name asked again must now give the French file with its full path, so the earlier
    // answer "pic.png" must not be reused after the language changes.
    javatest::setState("RepositoryService.language", "fr");
    EXPECT_EQ(CMService::lookForFile("pic.png"), (assets / "fr" / "pic.png").string());
}

// A full path must be decided on disk without a question to Java, while a bare name is Java's to
// answer.
TEST_F(ContentManager, AFullPathIsCheckedOnDiskAndAnAssetNameByJava) {
    const fs::path cache = root / "cache";
    javatest::setState("RepositoryService.cacheDir", cache.string());
    touch(cache / "campaign.png");
    touch(cache / "promotion.xml");
    const std::string picture = (cache / "campaign.png").string();
    // Java's assets check answers for the package's assets only, as on a
    // device: a download in the cache folder is not among them.
    EXPECT_FALSE(NQS::RepositoryService().checkFileExistenceInAssets(picture));
    // The direct call just above is on record too. Without this the check below that Java was not
    // asked would fail.
    javatest::clearCalls();
    EXPECT_TRUE(CMService::checkFileExistence(picture));
    EXPECT_FALSE(CMService::checkFileExistence((cache / "missing.png").string()));
    EXPECT_TRUE(javatest::callsTo("RepositoryService", "checkFileExistenceInAssets").empty());
    // An asset name still goes to Java.
    EXPECT_TRUE(CMService::checkFileExistence("pic.png"));
    // The file exists in the cache folder, but a bare name means an asset, and there is no such
    // asset.
    EXPECT_FALSE(CMService::checkFileExistence("campaign.png"));
    const auto asked = javatest::callsTo("RepositoryService", "checkFileExistenceInAssets");
    // The two questions are pic.png and campaign.png; the full paths added none. The assert also
    // stops the test before asked[0] could be read from an empty list.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].args, std::vector<std::string>{"pic.png"});
    // Resolution still finds a download by its full path, and nothing else.
    EXPECT_EQ(CMService::lookForFile(picture), picture);
    // A data file named by its full path in the cache folder comes back unchanged, just like the
    // picture.
    EXPECT_EQ(CMService::lookForFile((cache / "promotion.xml").string()), (cache / "promotion.xml").string());
    // This file really exists, but outside the cache, assets and external folders, so a refusal
    // can't be put down to a missing file.
    touch(root / "elsewhere.png");
    EXPECT_EQ(CMService::lookForFile((root / "elsewhere.png").string()), "");
    // The text of this path begins with the cache folder, yet ".." leads out to the same
    // elsewhere.png. A plain comparison of the path's beginning would let it through.
    EXPECT_EQ(CMService::lookForFile((cache / ".." / "elsewhere.png").string()), "");
    EXPECT_EQ(CMService::lookForFile((cache / "missing.png").string()), "");
}

TEST_F(ContentManager, AnEmptyPathAsksNobody) {
    EXPECT_EQ(CMService::lookForFile(""), "");
    // The record of every service is checked, not just the repository's. The states written in
    // SetUp are not calls and leave nothing in it.
    EXPECT_TRUE(javatest::calls().empty());
}

TEST_F(ContentManager, DataFilesAreResolvedWholeByJava) {
    touch(external / "gameData" / "GameData.xml");
    EXPECT_EQ(CMService::lookForFile("gameData/GameData.xml"), (external / "gameData" / "GameData.xml").string());
    // The rule is a substring test: a folder named data.csv makes a data file.
    EXPECT_EQ(CMService::lookForFile("data.csv/x.png"), (assets / "data.csv" / "x.png").string());
    // The second argument asks for the data file route whatever the name says. pic.png is both an
    // asset and an external file, and on this route the external one wins, the reverse of what
    // lookForFile gives for the same name.
    EXPECT_EQ(CMService::instance()->resolveFilename("pic.png", true), (external / "pic.png").string());
    // None of the lookups so far may have gone through the assets check that ordinary names use.
    EXPECT_TRUE(javatest::callsTo("RepositoryService", "checkFileExistenceInAssets").empty());
    EXPECT_EQ(CMService::lookForFile("missing.xml"), "");
    EXPECT_TRUE(logged("!!INFO resolveFilename(missing.xml) -> NULL <---"));
}

TEST_F(ContentManager, WithoutTheRepositoryNothingResolves) {
    // pic.png is still on disk, so the failed lookup comes from the null service object alone.
    javatest::setInstanceNull("com/brevlin/mobile/services/RepositoryService");
    EXPECT_EQ(CMService::lookForFile("pic.png"), "");
    EXPECT_TRUE(logged("RepositoryService: ERROR repositoryService is null"));
}

TEST_F(ContentManager, FolderListingIsASet) {
    // The state is a comma-separated list with a.png in it twice; the set keeps one of them, so
    // three names become two.
    javatest::setState("RepositoryService.dirContents.sheets", "a.png,b.png,a.png");
    EXPECT_EQ(CMService::getDirContents("sheets", ".png"), (std::set<std::string>{"a.png", "b.png"}));
    javatest::setState("RepositoryService.dirContents.sheets", "");
    EXPECT_TRUE(CMService::getDirContents("sheets", ".png").empty());
    // No dirContents state is set for sheets2, so the listing comes from the real folder, where
    // the ".png" filter drops a.plist.
    touch(assets / "sheets2" / "b.png");
    touch(assets / "sheets2" / "a.plist");
    EXPECT_EQ(CMService::getDirContents("sheets2", ".png"), std::set<std::string>{"b.png"});
}

TEST_F(ContentManager, FoldersAndFiles) {
    EXPECT_EQ(CMService::getDocumentsDir(), external.string());
    // The caller passes a bare name and the function adds both the folder and the .3gp extension;
    // getDocumentsFile adds the folder only.
    EXPECT_EQ(CMService::getDocumentsSoundFile("rec"), external.string() + "/rec.3gp");
    EXPECT_EQ(CMService::getDocumentsFile("a.txt"), external.string() + "/a.txt");
    EXPECT_EQ(CMService::getResourcePath(), assets.string());
    // No cacheDir state is set here, and the path must still name a folder that exists.
    EXPECT_TRUE(fs::is_directory(CMService::getCacheDirPath()));
    EXPECT_TRUE(CMService::checkFileExistence("pic.png"));
    // checkFileExistence does not search the external folder for a bare name, although lookForFile
    // does find this file there.
    EXPECT_FALSE(CMService::checkFileExistence("downloaded.png"));
    EXPECT_EQ(CMService::getFileContent("pic.png"), "x");

    // From here each step works on what the one before left: make the folder, copy into it, rename
    // the copy, delete it, remove the folder. The order can't be changed without changing the
    // expected answers.
    const std::string dir = (root / "made").string();
    EXPECT_TRUE(CMService::createDir(dir, false));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(CMService::copyFile("pic.png", dir + "/copy.png", false));
    // The target exists from the line above, and the last argument forbids overwriting. The next
    // line allows it and succeeds.
    EXPECT_FALSE(CMService::copyFile("pic.png", dir + "/copy.png", false));
    EXPECT_TRUE(CMService::copyFile("pic.png", dir + "/copy.png", true));
    CMService::renameFile(dir + "/copy.png", dir + "/renamed.png");
    // renameFile's outcome is not looked at directly; it shows here, because only a successful
    // rename leaves a renamed.png to delete.
    EXPECT_TRUE(CMService::deleteFile(dir + "/renamed.png"));
    EXPECT_FALSE(CMService::deleteFile(dir + "/renamed.png"));
    EXPECT_TRUE(CMService::deleteFolder(dir));
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(ContentManager, BitmapPixelsBecomeRgbaBytes) {
    // The state holds width, height and then one hex number per pixel with alpha in the top byte.
    // FF0000FF is alpha FF, red 00, green 00, blue FF, and must come out as the bytes 00 00 FF FF,
    // with alpha moved to the end.
    javatest::setState("RepositoryService.bitmap.two.png", "2 1 FFFF0000 FF0000FF");
    int width = 0;
    int height = 0;
    unsigned char* pixels = CMService::getBitMapRawData("two.png", width, height);
    // An assert, not an expectation, since the lines below read through the pointer.
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    // Two pixels in one row at four bytes each make 8 bytes.
    EXPECT_EQ(std::vector<unsigned char>(pixels, pixels + 8),
              (std::vector<unsigned char>{0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0xFF}));
    // The buffer belongs to the caller and is released with free, not delete[].
    std::free(pixels);
    // The Java stream opened for the bitmap must be closed exactly once.
    EXPECT_EQ(javatest::callsTo("RepositoryService", "close").size(), 1u);
}

TEST_F(ContentManager, BitmapFromARealPngFile) {
    // The fixture is found from this source file's own folder, so the test does not depend on the
    // working directory.
    const std::string file = testsupport::sourceFolder(__FILE__) + "/fixtures/red_blue.png";
    int width = 0;
    int height = 0;
    unsigned char* pixels = CMService::getBitMapRawData(file, width, height);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    // The second pixel is half transparent, yet its blue stays FF. Colours are handed over
    // unscaled; multiplied by alpha, blue would be about 80.
    EXPECT_EQ(std::vector<unsigned char>(pixels, pixels + 8),
              (std::vector<unsigned char>{0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x80}));
    std::free(pixels);
}

TEST_F(ContentManager, UnreadableBitmapsGiveNull) {
    int width = 0;
    int height = 0;
    EXPECT_EQ(CMService::getBitMapRawData("nowhere.png", width, height), nullptr);
    javatest::setState("RepositoryService.bitmap.empty.png", "0 0");
    EXPECT_EQ(CMService::getBitMapRawData("empty.png", width, height), nullptr);
    // Sizes whose pixel count overflows 32 bits (65536 x 65536 wraps to 0).
    for (const char* size : {"65536 65536", "46341 46341", "2147483647 2"}) {
        // 46341 x 46341 is 2147488281, just past the signed 32-bit limit of 2147483647, while
        // 46340 squared would still fit. 2147483647 x 2 is 4294967294, which is past it as well.
        javatest::setState("RepositoryService.bitmap.huge.png", size);
        EXPECT_EQ(CMService::getBitMapRawData("huge.png", width, height), nullptr) << size;
    }
    EXPECT_TRUE(logged("CMService::getBitMapRawData: ERROR unusable size 65536 x 65536 of huge.png"));
    // A bad size must be refused before the pixels are requested, so none of the bitmaps above may
    // have led to a getPixels call.
    EXPECT_EQ(javatest::callsTo("RepositoryService", "getPixels").size(), 0u);
    // A class without the repository's methods.
    NQS::jni::redirectClassForTests("com/brevlin/mobile/services/RepositoryService", "java/lang/Object");
    // pic.png is a real asset, so null here can only come from the methods that java/lang/Object
    // lacks.
    EXPECT_EQ(CMService::getBitMapRawData("pic.png", width, height), nullptr);
    EXPECT_TRUE(logged("CMService::getBitMapRawData: ERROR open is null"));
}

TEST_F(ContentManager, PlatformSwitches) {
    CMService::setMultipleTouchEnabled(true);
    EXPECT_TRUE(CMService::isMultipleTouchEnabled());
    CMService::setState(1);
    // The int passed to setState is kept on the Java side as text.
    EXPECT_EQ(javatest::state("EngineActivity.state"), "1");
    CMService::exitAppAfterCallback();
    CMService::exitApp();
    CMService::sendToNotificationCenter("removeView");
    EXPECT_EQ(javatest::callsTo("EngineActivity", "exitAppAfterCallback").size(), 1u);
    EXPECT_EQ(javatest::callsTo("EngineActivity", "exitApplication").size(), 1u);
    EXPECT_EQ(javatest::callsTo("NotificationService", "postNotification")[0].args,
              std::vector<std::string>{"removeView"});
    EXPECT_TRUE(CMService::canSave());
    javatest::setState("EmailComposerService.canSave", "false");
    EXPECT_FALSE(CMService::canSave());

    // This comes last because the expectations above need the real activity class. From here on
    // the class is found but its methods are not, and the wrappers must log and return normally.
    NQS::jni::redirectClassForTests("org/engine2d/lib/EngineActivity", "java/lang/Object");
    CMService::setState(0);
    EXPECT_TRUE(logged("CMService::setState: ERROR setState is null"));
    CMService::exitApp();
    EXPECT_TRUE(logged("CMService::exitApp: ERROR exitApp is null"));
}

// Each wrapper names what is missing with its own exact line and priority
// (the activity's back-key handler reports at error priority).
struct MissingPieceCase {
    // Used as the test's name suffix as well, so it must be unique in the list and hold only
    // letters, digits or underscores.
    const char* name;
    const char* classPath;
    // Says which lookup is made to fail: the class, its instance, or the method on it.
    enum { ClassHidden, InstanceNull, MethodMissing } what;
    // A plain function pointer, so the lambdas in the list can't capture anything.
    void (*call)();
    // The whole text of the line, with its trailing newline where the wrapper writes one.
    const char* line;
    int priority;
};

// googletest finds this through the argument's namespace, so it must stay beside the struct; it
// prints the case name in place of raw bytes.
void PrintTo(const MissingPieceCase& c, std::ostream* os) { *os << c.name; }

class ContentManagerMissingPiece : public JavaServiceTest, public testing::WithParamInterface<MissingPieceCase> {};

// Breaks one piece, makes the call, then searches the log for the expected line and compares its
// priority.
TEST_P(ContentManagerMissingPiece, IsLoggedWithTheWrappersLine) {
    const MissingPieceCase& c = GetParam();
    switch (c.what) {
    case MissingPieceCase::ClassHidden:
        hideClass(c.classPath);
        break;
    case MissingPieceCase::InstanceNull:
        javatest::setInstanceNull(c.classPath);
        break;
    case MissingPieceCase::MethodMissing:
        // java/lang/Object is a class that exists but has none of the wrapper's methods, so the
        // class lookup succeeds and the method lookup fails.
        NQS::jni::redirectClassForTests(c.classPath, "java/lang/Object");
        break;
    }
    // Cleared after the piece is broken, so that the search sees only what the call itself logs.
    androidlog::clear();
    c.call();
    bool found = false;
    for (const androidlog::Line& line : androidlog::lines()) {
        if (line.tag == "QV" && line.text == c.line) {
            found = true;
            EXPECT_EQ(line.priority, c.priority) << c.line;
        }
    }
    // The priority is compared only when a line matches, so without this a call that logged
    // nothing would pass.
    EXPECT_TRUE(found) << c.line;
}

constexpr const char* kRepository = "com/brevlin/mobile/services/RepositoryService";
constexpr const char* kActivity = "org/engine2d/lib/EngineActivity";

// Wrappers differ in their wording: some lines end in a newline and some don't, and the back-key
// lines start with GameApplication although CMService makes the call. Copy a line exactly when
// adding a case. The last lambda turns the case name into the test name, such as CreateDirClass.
INSTANTIATE_TEST_SUITE_P(
    Wrappers, ContentManagerMissingPiece,
    testing::Values(MissingPieceCase{"CreateDirClass", kRepository, MissingPieceCase::ClassHidden,
                                     [] { CMService::createDir("/x", false); },
                                     "CMService::createDir: ERROR repositoryServiceClass is null\n", 3},
                    MissingPieceCase{"DeleteFileInstance", kRepository, MissingPieceCase::InstanceNull,
                                     [] { CMService::deleteFile("/x"); },
                                     "CMService::deleteFile: ERROR repositoryService is null\n", 3},
                    MissingPieceCase{"CopyFileMethod", kRepository, MissingPieceCase::MethodMissing,
                                     [] { CMService::copyFile("/a", "/b", true); },
                                     "CMService::copyFile: ERROR copyFileMethod is null", 3},
                    MissingPieceCase{"BundleIdMethod", kRepository, MissingPieceCase::MethodMissing,
                                     [] { CMService::getBundleID(); },
                                     "CMService::getBundleID: ERROR getBundleIDMethod is null\n", 3},
                    MissingPieceCase{"TouchClass", kActivity, MissingPieceCase::ClassHidden,
                                     [] { CMService::setMultipleTouchEnabled(true); },
                                     "CMService::setMultipleTouchEnabled: ERROR activity class is null", 3},
                    MissingPieceCase{"BackKeyMethod", kActivity, MissingPieceCase::MethodMissing,
                                     [] { CMService::backButtonOldBehavior(); },
                                     "GameApplication::backButtonOldBehavior: ERROR onBackOldBehaviorHandler is null",
                                     6},
                    MissingPieceCase{"BackKeyClass", kActivity, MissingPieceCase::ClassHidden,
                                     [] { CMService::backButtonOldBehavior(); },
                                     "GameApplication::backButtonOldBehavior: ERROR activity class is null", 6}),
    [](const testing::TestParamInfo<MissingPieceCase>& param) { return std::string(param.param.name); });

// A content manager that resolves names its own way.
class FixedCMService : public CMService {
public:
    // The flag for data files is ignored: every name gets the same prefix, so the result shows at
    // once that this override ran.
    std::string resolveFilename(const std::string& path, bool) override { return "/fixed/" + path; }
};

// lookForFile is static but must go through the virtual resolveFilename of the current instance.
TEST_F(ContentManager, TheInstanceCanBeReplaced) {
    FixedCMService fixed;
    CMService::setInstance(&fixed);
    EXPECT_EQ(CMService::lookForFile("a.png"), "/fixed/a.png");
    // fixed lives on this test's stack, so it must be withdrawn before the test ends. Null brings
    // the ordinary resolution back and does not leave CMService without an instance.
    CMService::setInstance(nullptr);
    EXPECT_EQ(CMService::lookForFile("pic.png"), "pic.png");
}

} // namespace
