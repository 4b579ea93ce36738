// Property lists read from memory and files, written back, and fed garbage.
#include "core/log/qvLog.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVFileUtils.h"
#include "core/qvzorb/QVString.h"

#include "SplitPlistText.h"

#include <android/log_sink.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace qvzorb;

namespace {

// One document with a sample of each decision the reader has to make: an escaped character, nested
// containers, booleans, a number with leading zeros, an empty string, a date, text split by a
// comment, a repeated key and an empty key. The write-back and random-damage tests start from it
// too, so an entry added here widens them as well, while the test of document order lists its keys
// and has to follow.
const char* const kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>zeta</key><string>first &amp; last</string>
  <key>flags</key>
  <dict>
    <key>on</key><true/>
    <key>off</key><false/>
  </dict>
  <key>count</key><integer>007</integer>
  <key>rate</key><real>-0.0025</real>
  <key>empty</key><string></string>
  <key>born</key><date>2020-01-01T00:00:00Z</date>
  <key>split</key><string>hel<!-- a comment -->lo</string>
  <key>rooms</key>
  <array>
    <dict><key>name</key><string>kitchen</string><key>tools</key><array><string>spoon</string><string>pot</string></array></dict>
    <dict><key>name</key><string>garden</string></dict>
  </array>
  <key>alpha</key><string>old</string>
  <key>alpha</key><string>new</string>
  <key>kept</key><string>before</string>
  <key></key><string>after</string>
</dict>
</plist>
)";

// Returns the keys in the order allKeys gives them. A null list counts as no keys, and each entry
// is taken to be a QVString without a check.
std::vector<std::string> keysOf(QVDictionary* dictionary) {
    std::vector<std::string> keys;
    QVArray* all = dictionary->allKeys();
    for (unsigned int i = 0; all && i < all->count(); ++i)
        keys.push_back(static_cast<QVString*>(all->objectAtIndex(i))->getString());
    return keys;
}

// A canonical text of a tree, to compare two trees in one assertion.
std::string describe(QVObject* object) {
    // Strings are the leaves; containers call back in for each entry, so the walk reaches the
    // whole tree. Each entry is followed by a comma, the last one too, as in "[{},{},]".
    if (auto* string = dynamic_cast<QVString*>(object)) return '"' + string->getString() + '"';
    std::string text;
    if (auto* array = dynamic_cast<QVArray*>(object)) {
        text = "[";
        for (unsigned int i = 0; i < array->count(); ++i) text += describe(array->objectAtIndex(i)) + ",";
        return text + "]";
    }
    if (auto* dictionary = dynamic_cast<QVDictionary*>(object)) {
        text = "{";
        // Follows the dictionary's own element order, so two trees with equal entries in a
        // different order give different texts.
        for (const QVDictElement& element : dictionary->elements())
            text += element.getStrKey() + ":" + describe(element.getObject()) + ",";
        return text + "}";
    }
    // Null ends up here as well, since a dynamic_cast of a null pointer gives null, so an absent
    // object shows in the text instead of crashing the walk.
    return "?";
}

// Gives each test an autorelease pool and a new folder under /tmp. Objects from the create calls
// are left to the pool, so a test releases only what it made with new or got from the thread-safe
// reader.
class PropertyListTest : public testing::Test {
protected:
    void SetUp() override {
        QVPoolManager::sharedPoolManager()->push();
        // mkdtemp replaces the Xs in place, so this has to be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/plist-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    // Popping the pool drops what was autoreleased during the test, so pointers to such objects
    // must not be kept beyond it.
    void TearDown() override {
        QVPoolManager::sharedPoolManager()->pop();
        std::system(("rm -rf '" + m_folder + "'").c_str());
    }
    std::string path(const std::string& name) const { return m_folder + "/" + name; }
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before a reader opens the file.
    void writeFile(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    std::string m_folder;
};

} // namespace

TEST_F(PropertyListTest, ReadsEveryKindInDocumentOrder) {
    // With a length the first argument is the document itself; the overload with one argument
    // takes a path.
    QVDictionary* root = QVDictionary::createWithContentsOfFile(kDocument, std::strlen(kDocument));
    ASSERT_NE(root, nullptr);
    // The date leaves no entry; the duplicate moves to the end; the empty key
    // keeps the previous one, so "after" replaces "before" under "kept".
    EXPECT_EQ(keysOf(root),
              (std::vector<std::string>{"zeta", "flags", "count", "rate", "empty", "split", "rooms", "alpha", "kept"}));
    EXPECT_EQ(root->stringForKey("zeta"), "first & last");
    QVDictionary* flags = root->objectForKey<QVDictionary*>("flags");
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->stringForKey("on"), "1");
    EXPECT_EQ(flags->stringForKey("off"), "0");
    // A number is kept as the text it was written with, so the leading zeros survive and 7 appears
    // only when it is read as an int.
    EXPECT_EQ(root->stringForKey("count"), "007");
    EXPECT_EQ(root->intForKey("count"), 7);
    EXPECT_EQ(root->stringForKey("rate"), "-0.0025");
    EXPECT_TRUE(root->doesKeyExist("empty"));
    // An empty string is a value that is present, so the default is not used.
    EXPECT_EQ(root->stringForKey("empty", "default"), "");
    EXPECT_FALSE(root->doesKeyExist("born"));
    EXPECT_EQ(root->stringForKey("split"), "hello");
    EXPECT_EQ(root->stringForKey("alpha"), "new");
    EXPECT_EQ(root->stringForKey("kept"), "after");
    EXPECT_EQ(describe(root->objectForKey("rooms")), R"([{name:"kitchen",tools:["spoon","pot",],},{name:"garden",},])");
    // This one reference is the pool's to drop; the caller owns nothing and would have to retain
    // the root to keep it longer.
    EXPECT_EQ(root->retainCount(), 1u);
}

TEST_F(PropertyListTest, RepeatedKeysReadAsSetObjectWouldLeaveThem) {
    // The reader indexes a dictionary once it closes: a repeated key must end
    // where setting the entries one by one puts it, in small dictionaries
    // (searched) and large ones (indexed), also when the repeats bring a
    // large one back to a small size.
    const std::vector<std::vector<std::string>> keyLists = {
        {"a", "b", "a"},
        {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k3", "k0", "k10", "k9"},
        {"x", "y", "x", "y", "x", "y", "x", "y", "x", "z"},
    };
    for (const std::vector<std::string>& keys : keyLists) {
        std::string xml = "<plist><dict>";
        // Made with new and so not in the pool, which is why the round ends with a release.
        auto* expected = new QVDictionary();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The value is the entry's position, which shows which repeat won: for a, b, a the key
            // a must hold 2 and not 0.
            xml += "<key>" + keys[i] + "</key><integer>" + std::to_string(i) + "</integer>";
            expected->setObject(QVString::create(std::to_string(i)), keys[i]);
        }
        // Repeats a key in a nested dictionary too, which closes before its parent does. The later
        // false wins and is kept as the string "0", as the expected tree spells out.
        xml += "<key>nested</key><dict><key>q</key><true/><key>q</key><false/></dict></dict></plist>";
        expected->setObject(QVDictionary::create(), "nested");
        expected->objectForKey<QVDictionary*>("nested")->setObject(QVString::create("0"), "q");
        QVDictionary* root = QVDictionary::createWithContentsOfFile(xml.data(), static_cast<unsigned int>(xml.size()));
        ASSERT_NE(root, nullptr) << xml;
        // Compares order as well as values; the lookups after it check that finding by key agrees
        // with what the walk sees.
        EXPECT_EQ(describe(root), describe(expected)) << xml;
        for (const std::string& key : keys) EXPECT_EQ(root->stringForKey(key), expected->stringForKey(key)) << key;
        EXPECT_EQ(root->objectForKey("missing"), nullptr);
        // Still a working dictionary: a later change lands once, in place.
        root->setObject(QVString::create("late"), keys.front());
        EXPECT_EQ(root->stringForKey(keys.front()), "late");
        EXPECT_EQ(root->count(), expected->count());
        expected->release();
    }
}

TEST_F(PropertyListTest, WrittenAndReadBackIsIdentical) {
    QVDictionary* root = QVDictionary::createWithContentsOfFile(kDocument, std::strlen(kDocument));
    ASSERT_NE(root, nullptr);
    // Holds characters that need escaping and spaces at both ends, which a reader that trims text
    // would lose. The entry after it is nothing but white space.
    root->setObject(QVString::create("  padded <&> \"quoted\"  "), "tricky");
    root->setObject(QVString::create(" \n "), "blank");
    ASSERT_TRUE(root->writeToFile(path("out.plist").c_str()));

    std::ifstream file(path("out.plist"));
    std::stringstream written;
    written << file.rdbuf();
    // rfind from position 0 can match only at the very start, so this pins the opening lines; the
    // entries are covered by reading the file back below.
    EXPECT_EQ(written.str().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC", 0), 0u);
    EXPECT_NE(written.str().find("PropertyList-1.0.dtd\"/>\n\n<plist version=\"1.0\">"), std::string::npos);

    QVDictionary* again = QVDictionary::createWithContentsOfFile(path("out.plist").c_str());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(describe(again), describe(root));
    EXPECT_EQ(again->stringForKey("tricky"), "  padded <&> \"quoted\"  ");
    EXPECT_EQ(again->stringForKey("blank"), " \n ");

    // The missing folders are not created; the write answers false.
    EXPECT_FALSE(root->writeToFile(path("no/such/folder/out.plist").c_str()));
}

TEST_F(PropertyListTest, FileForms) {
    writeFile("list.plist",
              "<plist><array><string>a</string><dict><key>k</key><string>v</string></dict></array></plist>");
    // The identifier and the address run together in one pair of quotes. The reader has to step
    // over such a declaration and still find the dictionary behind it.
    writeFile("malformed-doctype.plist",
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//ENhttp://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
              "<plist><dict><key>k</key><string>v</string></dict></plist>");
    writeFile("empty.plist", "");

    QVArray* array = QVArray::createWithContentsOfFile(path("list.plist"));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(describe(array), R"(["a",{k:"v",},])");
    // This variant hands the array to the caller outside the pool: its autorelease count is 0, and
    // the release below is the caller's duty.
    QVArray* owned = QVArray::createWithContentsOfFileThreadSafe(path("list.plist"));
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->m_autoReleaseCount, 0u);
    owned->release();

    QVDictionary* skipped = QVDictionary::createWithContentsOfFile(path("malformed-doctype.plist").c_str());
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->stringForKey("k"), "v");

    // Null is the one answer to all these failures: an empty file, a missing one, a folder, a root
    // of the other kind and a length of 0. A caller cannot tell them apart by the result.
    EXPECT_EQ(QVDictionary::createWithContentsOfFile(path("empty.plist").c_str()), nullptr);
    EXPECT_EQ(QVDictionary::createWithContentsOfFile(path("missing.plist").c_str()), nullptr);
    EXPECT_EQ(QVDictionary::createWithContentsOfFile(m_folder.c_str()), nullptr);           // a folder
    EXPECT_EQ(QVArray::createWithContentsOfFile(path("malformed-doctype.plist")), nullptr); // no array
    // 23 is the exact length of the text, so it is the lack of a dictionary that gives null, not a
    // cut document.
    EXPECT_EQ(QVDictionary::createWithContentsOfFile("<plist><array/></plist>", 23), nullptr);
    EXPECT_EQ(QVDictionary::createWithContentsOfFile(kDocument, 0), nullptr);

    // Only absolute paths are read; relative names come back unchanged.
    QVFileUtils* files = QVFileUtils::sharedFileUtils();
    EXPECT_EQ(files->fullPathForFilename(path("list.plist").c_str()), path("list.plist"));
    EXPECT_EQ(files->fullPathForFilename("list.plist"), "list.plist");
    unsigned long size = 0;
    EXPECT_EQ(files->getFileData("list.plist", "rb", &size), nullptr);
    // An empty file gives a buffer with size 0, not null, which sets it apart from a file that
    // could not be read. The buffer belongs to the caller, who frees it with delete[].
    unsigned char* data = files->getFileData(path("empty.plist").c_str(), "rb", &size);
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);
    delete[] data;
    // Reads the file as plain text without parsing it; 14 is the length of the two tags.
    EXPECT_EQ(QVString::createWithContentsOfFile(path("list.plist").c_str())->getString().substr(0, 14),
              "<plist><array>");
}

TEST_F(PropertyListTest, MalformedTextNeverCrashes) {
    // Random cuts and byte flips of a valid document; whatever comes back must
    // be a well-formed tree (walked fully here).
    const std::string valid = kDocument;
    // The fixed seed repeats the same sequence in each run, so a failing round can be reproduced.
    std::mt19937 random(1234);
    // Markup characters, a zero byte and an x. The index below uses sizeof less 1, which leaves
    // out just the literal's own terminator, so the zero in the middle is used too.
    const char noise[] = "<>/&;\"'!?-[]\0x";
    for (int round = 0; round < 3000; ++round) {
        // The + 1 lets the cut keep the full document; at the other end it can leave nothing,
        // which the flip loop has to guard against because of its modulo by the size.
        std::string text = valid.substr(0, random() % (valid.size() + 1));
        // From 0 to 5 flips, so some rounds test a plain cut with no other damage.
        const int flips = static_cast<int>(random() % 6);
        for (int i = 0; i < flips && !text.empty(); ++i)
            text[random() % text.size()] = noise[random() % (sizeof noise - 1)];
        QVDictionary* root =
            QVDictionary::createWithContentsOfFile(text.data(), static_cast<unsigned int>(text.size()));
        // Null is a fair answer to damaged text. The returned string is dropped because the walk
        // itself is the check.
        if (root) describe(root);
        // Clearing frees the trees of the rounds so far, so no pointer into one may be carried
        // from round to round.
        if (round % 100 == 0) // keep the pool small
            QVPoolManager::sharedPoolManager()->getCurReleasePool()->clear();
    }
}

TEST_F(PropertyListTest, NothingIsLinkedIntoAClosedContainer) {
    // Whatever follows the closed root stays out of the tree, in any nesting,
    // and says so in the log; the first case once linked "x" into a dictionary
    // that only the already freed array owned.
    struct Case {
        const char* xml;
        // Chooses the reader; the array reader is given a path, so those cases go through a file.
        bool arrayRead;
        // The expected tree as describe writes it, with a comma after each entry.
        const char* tree;
        // Part of the message expected in the Android log under the tag "QV".
        const char* logged;
    };
    // The dictionary reader accepts a dict inside an array as its root, so the first two cases
    // give an empty dictionary and not null. Where two containers follow each other, the first
    // stays the root and the second is left out.
    const Case cases[] = {
        {"<plist><array><dict></dict><dict></dict></array><string>x</string></plist>", false, "{}",
         "outside every container"},
        {"<plist><array><array><dict></dict><dict></dict></array></array><string>x</string></plist>", false, "{}",
         "outside every container"},
        {"<plist><dict><key>a</key><string>1</string></dict><key>b</key><true/></plist>", false, R"({a:"1",})",
         "outside every container"},
        {"<plist><dict><key>a</key><string>1</string></dict><dict><key>b</key><string>2</string></dict></plist>", false,
         R"({a:"1",})", "dict outside the root"},
        {"<plist><array><dict/><dict/></array><key>k</key><string>x</string></plist>", true, "[{},{},]",
         "outside every container"},
        {"<plist><array><string>a</string></array><array><string>b</string></array></plist>", true, R"(["a",])",
         "array outside the root"},
    };
    // The messages are part of the check, so logging must be on. The recorded lines are emptied
    // for each case, or one case could pass on the message of another.
    qvLogEnable(true);
    for (const Case& c : cases) {
        androidlog::clear();
        QVObject* root = nullptr;
        if (c.arrayRead) {
            writeFile("case.plist", c.xml);
            root = QVArray::createWithContentsOfFile(path("case.plist"));
        } else {
            root = QVDictionary::createWithContentsOfFile(c.xml, static_cast<unsigned int>(std::strlen(c.xml)));
        }
        ASSERT_NE(root, nullptr) << c.xml;
        EXPECT_EQ(describe(root), c.tree) << c.xml;
        // Neither the stray entries nor the containers dropped on the way may leave an extra
        // reference to the root or take its last one.
        EXPECT_EQ(root->retainCount(), 1u) << c.xml;
        EXPECT_TRUE(androidlog::contains("QV", c.logged)) << c.xml;
    }
    qvLogEnable(false);
}

TEST_F(PropertyListTest, TextSplitByCdataOrCommentsReadsWhole) {
    // Each case gives the same text in a split and a whole form, so the whole form serves as the
    // reference and no expected tree has to be written by hand.
    for (const splitplist::Case& c : splitplist::kCases) {
        const std::string split = splitplist::document(c.split);
        const std::string whole = splitplist::document(c.whole);
        QVDictionary* fromSplit =
            QVDictionary::createWithContentsOfFile(split.data(), static_cast<unsigned int>(split.size()));
        QVDictionary* fromWhole =
            QVDictionary::createWithContentsOfFile(whole.data(), static_cast<unsigned int>(whole.size()));
        ASSERT_NE(fromSplit, nullptr) << c.what;
        ASSERT_NE(fromWhole, nullptr) << c.what;
        EXPECT_EQ(describe(fromSplit), describe(fromWhole)) << c.what;
        // Checked separately, because two trees that lost this entry in the same way would still
        // compare equal.
        EXPECT_EQ(fromSplit->stringForKey("next"), "z") << c.what;
    }
}
