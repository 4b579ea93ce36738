/*
 * Checks how file names become full paths, using real files in a temporary folder. A name passes
 * through the lookup dictionary, is tried against the resolution folders within the search paths,
 * and a hit is then cached. A name that cannot be found comes back as it was asked for, which is
 * how the tests recognise a miss. The service is a shared instance, so it is purged around each
 * test to keep paths, lookup and cache from leaking into the next one.
 */
#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVFileUtils.h"
#include "core/qvzorb/QVString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace qvzorb;

namespace {

// Each test gets a fresh file service and a folder of its own.
class QVFileUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        QVPoolManager::sharedPoolManager()->push();
        QVFileUtils::purgeFileUtils();
        files = QVFileUtils::sharedFileUtils();
        // A writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/fileutils-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        QVFileUtils::purgeFileUtils();
        QVPoolManager::sharedPoolManager()->pop();
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service looks. Folders within the name must already exist.
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(folder + "/" + name) << text; }

    QVFileUtils* files = nullptr;
    std::string folder;
};

} // namespace

TEST_F(QVFileUtilsTest, DefaultPathsOnlyReadAbsolutePaths) {
    EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{"assets/"});
    EXPECT_EQ(files->getSearchResolutionsOrder(), std::vector<std::string>{""});
    EXPECT_TRUE(files->isAbsolutePath("/x"));
    // A path under the default root counts as absolute although it has no leading slash.
    EXPECT_TRUE(files->isAbsolutePath("assets/x"));
    EXPECT_FALSE(files->isAbsolutePath("x"));
    EXPECT_FALSE(files->isFileExist("assets/x"));
    EXPECT_EQ(files->getWritablePath(), "");
    EXPECT_TRUE(files->isPopupNotify());
    unsigned long size = 7;
    EXPECT_EQ(files->getFileDataFromZip("/a.zip", "x", &size), nullptr);
    EXPECT_EQ(files->getFileData("", "rb", &size), nullptr);
    EXPECT_EQ(files->getFileData(folder.c_str(), nullptr, &size), nullptr);
    EXPECT_EQ(size, 7u); // untouched on failure
}

TEST_F(QVFileUtilsTest, SearchPathsLookupDictionaryAndCache) {
    writeFile("real.plist", "x");
    files->setSearchPaths({folder, "relative"});
    // Each path gains a closing slash, a relative one is placed under the default root, and that
    // root is appended as the last resort.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{folder + "/", "assets/relative/", "assets/"}));
    EXPECT_EQ(files->fullPathForFilename("real.plist"), folder + "/real.plist");
    EXPECT_EQ(files->fullPathForFilename("none.plist"), "none.plist");

    files->removeSearchPath("relative");
    files->removeSearchPath("not-there");
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{folder + "/", "assets/"}));
    files->setSearchResolutionsOrder({"hd", ""});
    EXPECT_EQ(files->getSearchResolutionsOrder(), (std::vector<std::string>{"hd/", ""}));

    // A replacement name from the lookup dictionary, found in a resolution folder.
    ASSERT_EQ(mkdir((folder + "/hd").c_str(), 0755), 0);
    writeFile("hd/renamed.plist", "y");
    QVDictionary* lookup = QVDictionary::create();
    lookup->setObject(QVString::create("renamed.plist"), "asked.plist");
    files->setFilenameLookupDictionary(lookup);
    EXPECT_EQ(files->fullPathForFilename("asked.plist"), folder + "/hd/renamed.plist");
    // Only the folder of the second path is used, joined with the replacement name. The file need
    // not exist: nothing creates /x/y here.
    EXPECT_EQ(std::string(files->fullPathFromRelativeFile("asked.plist", "/x/y/z.plist")), "/x/y/renamed.plist");

    // A found name is cached until the lookup or the paths change.
    std::remove((folder + "/hd/renamed.plist").c_str());
    EXPECT_EQ(files->fullPathForFilename("asked.plist"), folder + "/hd/renamed.plist");
    files->purgeCachedEntries();
    // With the cache gone the search misses, and the result is the name asked for, not its
    // replacement.
    EXPECT_EQ(files->fullPathForFilename("asked.plist"), "asked.plist");
}

TEST_F(QVFileUtilsTest, LookupDictionaryFromFileNeedsVersionOne) {
    writeFile("target.plist", "x");
    const auto lookupFile = [](int version) {
        return "<plist><dict><key>metadata</key><dict><key>version</key><integer>" + std::to_string(version) +
               "</integer></dict><key>filenames</key><dict><key>a.plist</key><string>target.plist</string></dict>"
               "</dict></plist>";
    };
    files->addSearchPath(folder.c_str());
    writeFile("v2.plist", lookupFile(2));
    files->loadFilenameLookupDictionaryFromFile((folder + "/v2.plist").c_str());
    EXPECT_EQ(files->fullPathForFilename("a.plist"), "a.plist");
    writeFile("v1.plist", lookupFile(1));
    files->loadFilenameLookupDictionaryFromFile((folder + "/v1.plist").c_str());
    // The earlier miss for the same name must not stick once a valid lookup is loaded.
    EXPECT_EQ(files->fullPathForFilename("a.plist"), folder + "/target.plist");
}
