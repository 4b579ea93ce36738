/*
 * Checks NQDictionary, the typed reader over an engine dictionary. The fixture wraps a small
 * source dictionary whose values are mostly strings, so the getters have to convert them. The
 * tests then go through the three outcomes of a lookup: a converted value, a default given by the
 * caller, and an assertion when a key is missing with no default. Colours and loading from a file
 * follow, each with its own rule for bad input.
 */
#include "nqs/dictionary/NQDictionary.h"
#include "ScopedPool.h"

#include "core/log/qvAssert.h"
#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"

#include <android/log_sink.h>
#include <engine/Array.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A type of its own, unrelated to std::logic_error, so that a report through the global handler
// cannot be mistaken for the exception expected for a missing key.
struct GlobalAssert {
    std::string report;
};

class NQDictionaryTest : public testing::Test {
protected:
    void SetUp() override {
        auto* source = engine::Dictionary::create();
        source->setObject(engine::String::create("7"), "count");
        source->setObject(engine::String::create(""), "empty");
        source->setObject(engine::String::create("yes"), "flag");
        source->setObject(engine::String::create("2.5"), "speed");
        source->setObject(engine::Array::create(), "list");
        auto* inner = engine::Dictionary::create();
        inner->setObject(engine::String::create("v"), "k");
        source->setObject(inner, "inner");
        dictionary = NQDictionary::createWithDictionary(source);
        // Capturing starts last in SetUp and must be ended in TearDown, because googletest allows
        // only one stderr capture at a time.
        testing::internal::CaptureStderr(); // assertion reports
    }
    void TearDown() override { testing::internal::GetCapturedStderr(); }
    testsupport::ScopedPool pool;
    // A plain pointer that the fixture does not delete; the pool above lives as long as the test.
    NQDictionary* dictionary = nullptr;
};

engine::Color3B colorOf(const char* text) {
    engine::String string(text);
    return NQDictionary::colorFromString(&string);
}

} // namespace

TEST_F(NQDictionaryTest, TypedGettersAndDefaults) {
    ASSERT_NE(dictionary, nullptr);
    // Keys come back in the order they were inserted, not sorted.
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"count", "empty", "flag", "speed", "list", "inner"}));
    EXPECT_EQ(dictionary->intForKey("count"), 7);
    EXPECT_EQ(dictionary->stringForKey("count"), "7");
    EXPECT_TRUE(dictionary->boolForKey("flag"));
    EXPECT_FLOAT_EQ(dictionary->floatForKey("speed"), 2.5f);

    EXPECT_EQ(dictionary->intForKey("missing", 3), 3);
    EXPECT_EQ(dictionary->intForKey("empty", 3), 0); // present: converted, no default
    EXPECT_TRUE(dictionary->boolForKey("missing", true));
    EXPECT_FALSE(dictionary->boolForKey("empty", true));
    EXPECT_EQ(dictionary->stringForKey("missing", "d"), "d");
    EXPECT_FLOAT_EQ(dictionary->floatForKey("missing", 1.5f), 1.5f);
    EXPECT_FALSE(dictionary->doesKeyExist("missing"));

    EXPECT_EQ(dictionary->objectForKey<engine::String*>("missing"), nullptr);
    // The typed getter hands out the stored object itself, so both calls give the same pointer.
    EXPECT_EQ(dictionary->objectForKey<engine::Array*>("list"), dictionary->objectForKey("list"));
    NQDictionary* inner = dictionary->dictionaryForKey("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->stringForKey("k"), "v");
    // A null source gives null, unlike a missing file, which gives an empty dictionary.
    EXPECT_EQ(NQDictionary::createWithDictionary(nullptr), nullptr);
    engine::String fallback("f");
    EXPECT_EQ(dictionary->objectForKey("missing", &fallback), &fallback);
}

TEST_F(NQDictionaryTest, MissingKeysAssertAndWrongTypesAnswerNull) {
    // Written as try and catch because the text matters too: the message has to name the missing
    // key.
    try {
        dictionary->objectForKey("missing");
        FAIL() << "no assertion";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("(Key not found in dictionary: 'missing')"), std::string::npos);
    }
    EXPECT_THROW(dictionary->intForKey("missing"), std::logic_error);
    EXPECT_THROW(dictionary->dictionaryForKey("missing"), std::logic_error);
    // A value of another type answers null with a log line, arrays too: data
    // read from files does not end the game.
    NQS::setAssertHandler([](const std::string& report) { throw GlobalAssert{report}; });
    EXPECT_EQ(dictionary->objectForKey<engine::String*>("list"), nullptr);
    EXPECT_EQ(dictionary->objectForKey<engine::Array*>("count"), nullptr);
    EXPECT_TRUE(androidlog::contains("QV", "objectForKey(count): object cannot be converted to target type!"));
    NQS::setAssertHandler(nullptr);
}

TEST_F(NQDictionaryTest, Colours) {
    struct Case {
        const char* text;
        engine::Color3B colour;
        bool logged;
    };
    // Exactly three components are expected. A fourth is dropped and a missing third reads as 0,
    // both with a log line, while an empty component reads as 0 without one. The numbers with
    // eleven digits do not fit in 32 bits and must still end at 255 or 0.
    const Case cases[] = {
        {"255,128,0", {255, 128, 0}, false},
        {"10,20,30,40", {10, 20, 30}, true},
        {",5,6", {0, 5, 6}, false},
        {"256,-1,7", {255, 0, 7}, false}, // held at 0..255, never wrapped
        {"300,99999999999,-99999999999", {255, 255, 0}, false},
        {"1,2", {1, 2, 0}, true},
    };
    qvLogEnable(true);
    for (const Case& c : cases) {
        // Cleared for each case, so only the message of the current text can be found.
        androidlog::clear();
        EXPECT_EQ(colorOf(c.text), c.colour) << c.text;
        EXPECT_EQ(androidlog::contains("QV", std::string("Could not parse color value from dictionary: ") + c.text),
                  c.logged)
            << c.text;
    }
    qvLogEnable(false);
    dictionary->setObject(engine::String::create("1,2,3"), "tint");
    EXPECT_EQ(dictionary->colorForKey("tint"), engine::Color3B(1, 2, 3));
    EXPECT_EQ(dictionary->colorForKey("none", engine::Color3B(9, 9, 9)), engine::Color3B(9, 9, 9));
}

TEST_F(NQDictionaryTest, LoadsPropertyListFoundByTheContentManager) {
    // A downloaded file: the content manager finds it in the external files folder.
    const std::string folder = NQS::CMService::getDocumentsDir();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/nqdictionary-test.plist";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load below.
    std::ofstream(path) << "<plist><dict><key>z</key><string>1</string><key>a</key><string>2</string></dict></plist>";
    NQDictionary* loaded = NQDictionary::createWithContentsOfFile("nqdictionary-test.plist");
    // Removed before the first check, so that a failing ASSERT does not leave the file behind for
    // later runs.
    std::remove(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The order of the file is kept: z stays before a.
    EXPECT_EQ(loaded->allKeys(), (std::vector<std::string>{"z", "a"}));
    NQDictionary* missing = NQDictionary::createWithContentsOfFile("no-such-file.plist");
    ASSERT_NE(missing, nullptr);
    // A file that cannot be found gives an empty dictionary, so callers can query it without a
    // null check.
    EXPECT_EQ(missing->count(), 0u);
}
