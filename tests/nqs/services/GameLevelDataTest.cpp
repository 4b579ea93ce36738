/*
 * Checks that GameLevelData turns property list text obtained from Java into a QVDictionary. The
 * text comes either from a state named after the document or from a file in the level folder,
 * where a language may have its own subfolder. Each failure on the way, from a missing VM to a
 * root of the wrong kind, must give null, and the tests of missing services, classes and methods
 * also check that no Java exception is left pending.
 */
#include "../jni/JavaServiceTest.h"

#include "core/qvzorb/QVDictionary.h"
#include "nqs/services/GameLevelData.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>Name</key><string>%s</string>
  <key>Needs</key><dict><key>Hunger</key><integer>100</integer></dict>
</dict>
</plist>)";

// Swaps in the name by text search, not by printf. The template must keep its "%s": if it were not
// found, replace would throw out_of_range.
std::string plist(const std::string& name) {
    std::string text = kPlist;
    text.replace(text.find("%s"), 2, name);
    return text;
}

class LevelData : public JavaServiceTest {
protected:
    void SetUp() override {
        JavaServiceTest::SetUp();
        JavaVM* vm = nullptr;
        javatest::env()->GetJavaVM(&vm);
        // GameLevelData holds a VM pointer of its own, and one test sets it to null, so it is
        // given again before each test.
        GameLevelData::setVM(vm);
    }
    // These lines are logged under the tag GameLevelData, so the search is limited to it.
    static bool levelLogged(const std::string& fragment) { return androidlog::contains("GameLevelData", fragment); }
    // Gives a readable marker for an absent key, so that a comparison fails with a message and no
    // null pointer is followed.
    static std::string text(qvzorb::QVDictionary* dictionary, const char* key) {
        auto* value = dictionary->objectForKey<qvzorb::QVString*>(key);
        return value ? value->getString() : "(missing)";
    }
};

TEST_F(LevelData, ADocumentBecomesADictionaryOfStrings) {
    javatest::setState("GameLevelData.text.Pet", plist("Bo"));
    qvzorb::QVDictionary* data = GameLevelData::getData("Pet");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(text(data, "Name"), "Bo");
    auto* needs = data->objectForKey<qvzorb::QVDictionary*>("Needs");
    ASSERT_NE(needs, nullptr);
    // The plist has an integer element here, but it is stored as a string like the others.
    EXPECT_EQ(text(needs, "Hunger"), "100");
    EXPECT_TRUE(levelLogged("getData: Pet ----------->"));
    EXPECT_TRUE(levelLogged("getData <----------->"));
}

TEST_F(LevelData, UnknownOrEmptyDocumentsGiveNull) {
    EXPECT_EQ(GameLevelData::getData("NoSuchDocument"), nullptr);
    EXPECT_TRUE(levelLogged("getData(NoSuchDocument) failed on call to GameLevelData::getDataFileContent"));
    javatest::setState("GameLevelData.text.Empty", "");
    EXPECT_EQ(GameLevelData::getData("Empty"), nullptr);
    // Well-formed, but the root is an array, and only a dictionary can be returned.
    javatest::setState("GameLevelData.text.NotADictionary", "<plist><array/></plist>");
    EXPECT_EQ(GameLevelData::getData("NotADictionary"), nullptr);
}

TEST_F(LevelData, AMissingServiceGivesNullNotACrash) {
    struct Case {
        const char* nullClass;
        const char* line;
    } cases[] = {
        {"com/brevlin/zorbkit/services/GameLevelData", "Call to ServiceManager.getGameLevelData failed"},
        {"com/brevlin/zorbkit/core/ServiceManager", "Call to ServiceManager.instance failed"},
    };
    for (const Case& c : cases) {
        javatest::setInstanceNull(c.nullClass);
        EXPECT_EQ(GameLevelData::getData("GameModelConfiguration"), nullptr) << c.nullClass;
        EXPECT_TRUE(levelLogged(c.line)) << c.line;
        EXPECT_TRUE(levelLogged("getData(GameModelConfiguration) failed"));
        // Most JNI calls are not allowed while an exception is pending, so one left here would
        // upset whatever runs next.
        EXPECT_FALSE(javatest::env()->ExceptionCheck());
        // Restored so that the second case fails for its own reason and not for the first one's.
        javatest::setInstanceNull(c.nullClass, false);
    }
    const Case hidden[] = {
        {"com/brevlin/zorbkit/core/ServiceManager", "failed to find class ServiceManager"},
        {"com/brevlin/zorbkit/services/GameLevelData", "failed to find class GameLevelData"},
    };
    for (const Case& c : hidden) {
        androidlog::clear();
        hideClass(c.nullClass);
        EXPECT_EQ(GameLevelData::getData("GameModelConfiguration"), nullptr) << c.nullClass;
        EXPECT_TRUE(levelLogged(c.line)) << c.line;
        EXPECT_FALSE(javatest::env()->ExceptionCheck());
        // Brings the hidden class back. Otherwise the missing ServiceManager would also stop the
        // second case, before GameLevelData was looked up.
        NQS::jni::resetForTests();
    }
}

TEST_F(LevelData, AMissingMethodIsLoggedWithTheLanguage) {
    // Set while the class is still whole, so the failure below can show that the language was
    // remembered: its line ends in de.
    GameLevelData::setLanguage("de");
    NQS::jni::redirectClassForTests("com/brevlin/zorbkit/services/GameLevelData", "java/lang/Object");
    EXPECT_EQ(GameLevelData::getData("Pet"), nullptr);
    EXPECT_TRUE(
        levelLogged("failed to get the method 'getDataFileContent(Pet)' from class GameLevelData, language: de"));
    // Drops the lines of the earlier setLanguage call, which could otherwise spoil the checks
    // below that no closing line was logged.
    androidlog::clear();
    GameLevelData::init("fr", "/levels");
    EXPECT_TRUE(levelLogged(
        "failed to get the method 'init(fr, /levels)' from class GameLevelData, language: fr, baseDir: /levels"));
    // The closing line must be absent, since init is to leave as soon as the method lookup fails.
    EXPECT_FALSE(levelLogged("init <-----------"));
    GameLevelData::setLanguage("it");
    EXPECT_TRUE(levelLogged("failed to get the method 'setLanguage(it)' from class GameLevelData, language: it"));
    EXPECT_FALSE(levelLogged("setLanguage <-----------"));
    EXPECT_FALSE(javatest::env()->ExceptionCheck());
}

TEST_F(LevelData, TheSampleModelConfigurationIsServedFromTheContentFolder) {
    // No text state is set for this name, so the document has to come from the content folder.
    qvzorb::QVDictionary* data = GameLevelData::getData("GameModelConfiguration");
    ASSERT_NE(data, nullptr);
    EXPECT_GT(data->count(), 0u);
}

TEST_F(LevelData, InitChoosesTheFolderAndLanguage) {
    fs::path dir = fs::path(testing::TempDir()) / ("levels_" + std::to_string(::getpid()));
    fs::create_directories(dir / "fr");
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before getData reads them.
    std::ofstream(dir / "Doc.plist") << plist("plain");
    std::ofstream(dir / "fr" / "Doc.plist") << plist("french");
    GameLevelData::init("fr", dir.string().c_str());
    qvzorb::QVDictionary* french = GameLevelData::getData("Doc");
    // There is no en subfolder, so the same document name now falls back to the file in the base
    // folder.
    GameLevelData::setLanguage("en");
    qvzorb::QVDictionary* plain = GameLevelData::getData("Doc");
    // The folder goes before the asserts, because a failed assert leaves the test at once. Both
    // dictionaries are already in memory.
    fs::remove_all(dir);
    ASSERT_NE(french, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(text(french, "Name"), "french");
    EXPECT_EQ(text(plain, "Name"), "plain");
}

TEST_F(LevelData, WithoutAVmNothingIsAsked) {
    GameLevelData::setVM(nullptr);
    EXPECT_EQ(GameLevelData::getData("Pet"), nullptr);
    EXPECT_TRUE(levelLogged("failed to get JNIEnv"));
    // Without a VM there is no JNIEnv, so the attempt must end before any Java call is recorded.
    EXPECT_TRUE(javatest::calls().empty());
}

} // namespace
