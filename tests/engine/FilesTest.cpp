// File lookup, property lists and the settings store.
#include "EngineTestSupport.h"
#include "SplitPlistText.h"

#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "engine/UserDefaults.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::resetForTests();
        Log::clear();
    }
    void TearDown() override {
        FileUtils::resetForTests();
        AutoreleasePool::current().drain();
    }
};

std::string text(Object* o) {
    auto* s = dynamic_cast<String*>(o);
    return s ? s->text() : "<not a string>";
}

} // namespace

TEST_F(Files, ContentRootComesFromTheEnvironmentAndSearchPathsAreTriedInOrder) {
    const char* env = std::getenv("PET_CONTENT_DIR");
    EXPECT_EQ(FileUtils::instance().contentRoot(), env ? env : "content");

    FileUtils& f = FileUtils::instance();
    f.setContentRoot(enginetest::fixturesFolder());
    EXPECT_EQ(f.fullPathForFilename("sample.plist"), enginetest::fixture("sample.plist"));
    EXPECT_TRUE(f.isFileExist("sample.plist"));
    EXPECT_FALSE(f.isFileExist("nothing.plist"));
    EXPECT_EQ(f.fullPathForFilename("nothing.plist"), "nothing.plist");
    // Folders resolve too.
    std::string folder = enginetest::fixturesFolder();
    folder.pop_back(); // the trailing '/'
    f.setContentRoot(folder.substr(0, folder.find_last_of('/')));
    EXPECT_EQ(f.fullPathForFilename("fixtures"), folder);
    EXPECT_TRUE(f.isDirectoryExist("fixtures"));
    EXPECT_FALSE(f.isFileExist("fixtures"));

    // A name found under an earlier search path wins over the root.
    f.setContentRoot("/");
    f.setSearchPaths({"/does/not/exist", enginetest::fixturesFolder(), ""});
    EXPECT_EQ(f.fullPathForFilename("sample.plist"), enginetest::fixture("sample.plist"));

    std::vector<unsigned char> bytes{1, 2, 3};
    EXPECT_FALSE(f.readFile("nothing.plist", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(Log::contains("nothing.plist"));
    std::string content;
    ASSERT_TRUE(f.readText("sample.plist", content));
    EXPECT_EQ(content.rfind("<?xml", 0), 0u);
}

TEST(FileNames, FolderAndExtensionOfAPath) {
    struct Case {
        const char* path;
        const char* folder;
        const char* extension;
    };
    const Case cases[] = {
        {"a/b/Font.TTF", "a/b/", ".ttf"}, {"plain", "", ""},          {"/abs/shot.Jpeg", "/abs/", ".jpeg"},
        {"dir.v2/name", "dir.v2/", ""},   {"folder/", "folder/", ""}, {"x.tar.gz", "", ".gz"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileUtils::lowerExtension(c.path), c.extension) << c.path;
    }
}

TEST_F(Files, PropertyListTurnsEveryScalarIntoText) {
    FileUtils::instance().setContentRoot(enginetest::fixturesFolder());
    Dictionary* d = PropertyList::dictionaryFromFile("sample.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->allKeys(),
              (std::vector<std::string>{"zeta", "count", "ratio", "on", "off", "when", "blob", "list", "empty"}));
    EXPECT_EQ(text(d->objectForKey("zeta")), "first & last");
    EXPECT_EQ(d->valueForKey("count")->intValue(), 12);
    EXPECT_FLOAT_EQ(d->valueForKey("ratio")->floatValue(), 0.25f);
    EXPECT_TRUE(d->valueForKey("on")->boolValue());
    EXPECT_EQ(d->valueForKey("on")->intValue(), 1);
    EXPECT_FALSE(d->valueForKey("off")->boolValue());
    EXPECT_EQ(text(d->objectForKey("when")), "2020-01-02T03:04:05Z");
    EXPECT_EQ(text(d->objectForKey("blob")), "hello");
    EXPECT_EQ(text(d->objectForKey("empty")), "");
    auto* list = dynamic_cast<Array*>(d->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(text(list->objectAtIndex(0)), "a");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(list->objectAtIndex(1))->objectForKey("inner")), "  spaced  ");
    EXPECT_EQ(dynamic_cast<Array*>(list->objectAtIndex(2))->count(), 0u);

    EXPECT_EQ(PropertyList::arrayFromFile("sample.plist"), nullptr); // root is a dictionary
    EXPECT_EQ(Dictionary::createWithContentsOfFile("missing.plist"), nullptr);
}

TEST_F(Files, MalformedPropertyListsFailWholeWithALogLine) {
    const char* bad[] = {
        "<plist><dict><key>a</key></dict></plist>",                 // key without value
        "<plist><dict><string>x</string></dict></plist>",           // value without key
        "<plist><dict><key>a</key><widget/></dict></plist>",        // unknown element
        "<plist><dict><key>a</key><data>!!!</data></dict></plist>", // bad base64
        "<plist><dict><key>a</key><string>x</string></plist>",      // not well-formed
        "<plist></plist>",                                          // no value
    };
    for (const char* xml : bad) {
        Log::clear();
        EXPECT_EQ(PropertyList::parse(xml), nullptr) << xml;
        EXPECT_TRUE(Log::contains("PropertyList")) << xml;
    }
    auto* d = dynamic_cast<Dictionary*>(
        PropertyList::parse("<plist><dict><key>k</key><string>1</string><key>j</key><string>2</string>"
                            "<key>k</key><string>3</string></dict></plist>"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"k", "j"}));
    EXPECT_EQ(d->valueForKey("k")->text(), "3");
}

namespace {

// A canonical text of a tree, to compare two trees in one assertion.
std::string describe(const Object* o) {
    if (auto* s = dynamic_cast<const String*>(o)) return '"' + s->text() + '"';
    std::string out;
    if (auto* a = dynamic_cast<const Array*>(o)) {
        out = "[";
        for (const Object* member : *a) out += describe(member) + ",";
        return out + "]";
    }
    if (auto* d = dynamic_cast<const Dictionary*>(o)) {
        out = "{";
        for (const auto& [key, value] : d->entries()) out += key + ":" + describe(value) + ",";
        return out + "}";
    }
    return "?";
}

} // namespace

TEST_F(Files, PropertyListTextSplitByCdataOrCommentsReadsWhole) {
    for (const splitplist::Case& c : splitplist::kCases) {
        Log::clear();
        Object* split = PropertyList::parse(splitplist::document(c.split));
        Object* whole = PropertyList::parse(splitplist::document(c.whole));
        ASSERT_NE(split, nullptr) << c.what;
        ASSERT_NE(whole, nullptr) << c.what;
        EXPECT_EQ(describe(split), describe(whole)) << c.what;
        EXPECT_TRUE(Log::lines().empty()) << c.what;
    }
    // The joined text is what the conversions see: trimmed numbers, decoded data.
    auto* d = dynamic_cast<Dictionary*>(PropertyList::parse(
        "<plist><dict><key>n</key><integer> 4<!-- note -->2 </integer><key>b</key><data>aGVs<!-- x -->bG8=</data>"
        "</dict></plist>"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->valueForKey("n")->intValue(), 42);
    EXPECT_EQ(d->valueForKey("b")->text(), "hello");
}

TEST_F(Files, PropertyListRoundTripsThroughWrite) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("<tag> & \"q\""), "text");
    Array* a = Array::create();
    a->addObject(String::create("1"));
    d->setObject(a, "list");
    std::string path = "/tmp/engine_plist_" + std::to_string(::getpid()) + ".plist";
    ASSERT_TRUE(PropertyList::write(d, path));
    Dictionary* back = PropertyList::dictionaryFromFile(path);
    std::remove(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->valueForKey("text")->text(), "<tag> & \"q\"");
    EXPECT_EQ(dynamic_cast<Array*>(back->objectForKey("list"))->count(), 1u);
    EXPECT_FALSE(PropertyList::write(d, "/no/such/folder/x.plist"));

    // A write that cannot finish leaves the file it would replace whole.
    ASSERT_TRUE(PropertyList::write(d, path));
    const std::string blocker = path + ".tmp";
    ASSERT_EQ(::mkdir(blocker.c_str(), 0700), 0);
    EXPECT_FALSE(PropertyList::write(String::create("other"), path));
    ::rmdir(blocker.c_str());
    Dictionary* kept = PropertyList::dictionaryFromFile(path);
    std::remove(path.c_str());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->valueForKey("text")->text(), "<tag> & \"q\"");
}

TEST(UserDefaults, MemoryByDefaultAndFileBackedOnRequest) {
    UserDefaults::resetForTests();
    UserDefaults& u = UserDefaults::instance();
    EXPECT_EQ(u.getIntegerForKey("n", 7), 7);
    u.setIntegerForKey("n", 3);
    u.setBoolForKey("b", true);
    u.setDoubleForKey("d", 0.1);
    u.setStringForKey("s", "hi");
    EXPECT_EQ(u.getIntegerForKey("n", 7), 3);
    EXPECT_TRUE(u.getBoolForKey("b"));
    EXPECT_DOUBLE_EQ(u.getDoubleForKey("d"), 0.1);
    EXPECT_EQ(u.getStringForKey("s"), "hi");

    std::string path = "/tmp/engine_defaults_" + std::to_string(::getpid()) + ".plist";
    std::remove(path.c_str());
    ASSERT_TRUE(u.setFile(path)); // missing file: starts empty
    u.setIntegerForKey("kept", 42);
    UserDefaults::resetForTests();
    EXPECT_FALSE(u.hasKey("kept"));
    ASSERT_TRUE(u.setFile(path));
    EXPECT_EQ(u.getIntegerForKey("kept"), 42);
    u.removeKey("kept");
    UserDefaults::resetForTests();
    ASSERT_TRUE(u.setFile(path));
    EXPECT_FALSE(u.hasKey("kept"));

    std::ofstream(path) << "not a plist";
    UserDefaults::resetForTests();
    EXPECT_FALSE(u.setFile(path));
    EXPECT_EQ(u.file(), "");
    std::remove(path.c_str());
    UserDefaults::resetForTests();
    AutoreleasePool::current().drain();
}
