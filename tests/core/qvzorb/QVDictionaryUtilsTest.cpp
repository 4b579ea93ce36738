/*
 * Checks typed reads from a string-keyed configuration dictionary. The fixture builds a fresh
 * config for each test and collects console alerts in a list, so a test can compare the returned
 * flag, the output argument and the alerts together. A failed single-value read leaves its output
 * as it was, while an absent optional key counts as success. Integer tables and property list
 * parsing follow rules of their own, shown in the later tests.
 */
#include "core/qvzorb/QVDictionaryUtils.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"
#include "core/log/qvAssert.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace qvzorb;

namespace {

const char* const kTitle = "TossBallToTarget Configuration Error";

// Builds {"name": "Mibbi", "age": "12abc", "happy": "yes", "sad": "0",
// "speed": "2.5", "list": [...], "prices": {...}} and records every alert.
class QVDictUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        // Pushed before config is built, so that objects autoreleased during the test land in this
        // pool and go with it in TearDown.
        QVPoolManager::sharedPoolManager()->push();
        // The callback holds this, so TearDown has to unset it before the fixture is destroyed.
        // Title and message are joined by a bar, which lets one string comparison check both.
        NQS::setConsoleAlertObserver(
            [this](const std::string& title, const std::string& message) { alerts.push_back(title + "|" + message); });
        testing::internal::CaptureStderr();
        config = QVDictionary::create();
        config->setObject(QVString::create("Mibbi"), "name");
        config->setObject(QVString::create("12abc"), "age");
        config->setObject(QVString::create("yes"), "happy");
        config->setObject(QVString::create("0"), "sad");
        config->setObject(QVString::create("2.5"), "speed");
        config->setObject(QVArray::createWithObject(QVString::create("x")), "list");
    }
    void TearDown() override {
        // Ends the capture and drops the text. Google Test allows one stderr capture at a time, so
        // an open one would abort the next SetUp.
        testing::internal::GetCapturedStderr();
        NQS::setConsoleAlertObserver(nullptr);
        QVPoolManager::sharedPoolManager()->pop();
    }
    // Stores the dictionary in config while it is still empty; the caller fills it afterwards
    // through the returned pointer to the same object.
    QVDictionary* subDictionary(const std::string& key) {
        QVDictionary* inner = QVDictionary::create();
        config->setObject(inner, key);
        return inner;
    }

    QVDictionary* config = nullptr;
    std::vector<std::string> alerts;
};

} // namespace

TEST_F(QVDictUtilsTest, ReadsConvertAndOptionalKeysKeepDefaults) {
    // Each variable starts at a value other than the expected one, so a read that returns true
    // without writing its output still fails. The text 12abc gives 12: conversion stops at the
    // first character that is not a digit.
    int age = -1;
    bool happy = false, sad = true;
    float speed = 0;
    std::string name;
    EXPECT_TRUE(QVDictUtils::readIntFromDictionary(config, "Pet", "age", false, age));
    EXPECT_TRUE(QVDictUtils::readBoolFromDictionary(config, "Pet", "happy", false, happy));
    EXPECT_TRUE(QVDictUtils::readBoolFromDictionary(config, "Pet", "sad", true, sad));
    EXPECT_TRUE(QVDictUtils::readFloatFromDictionary(config, "Pet", "speed", false, speed));
    EXPECT_TRUE(QVDictUtils::readStringFromDictionary(config, "Pet", "name", false, name));
    EXPECT_EQ(age, 12);
    EXPECT_TRUE(happy);
    EXPECT_FALSE(sad);
    EXPECT_FLOAT_EQ(speed, 2.5f);
    EXPECT_EQ(name, "Mibbi");

    int optionalInt = 42;
    std::string optionalText = "default";
    // The address serves for comparison alone and is never dereferenced; an unchanged pointer
    // shows that the optional read did not even write null.
    QVString* optionalString = reinterpret_cast<QVString*>(&optionalInt); // any sentinel
    QVString* const sentinel = optionalString;
    EXPECT_TRUE(QVDictUtils::readIntFromDictionary(config, "Pet", "missing", true, optionalInt));
    EXPECT_TRUE(QVDictUtils::readStringFromDictionary(config, "Pet", "missing", true, optionalText));
    EXPECT_TRUE(QVDictUtils::readQVStringFromDictionary(config, "Pet", "missing", true, optionalString));
    EXPECT_EQ(optionalInt, 42);
    EXPECT_EQ(optionalText, "default");
    EXPECT_EQ(optionalString, sentinel);
    EXPECT_TRUE(alerts.empty());

    QVString* found = nullptr;
    EXPECT_TRUE(QVDictUtils::readQVStringFromDictionary(config, "Pet", "name", false, found));
    EXPECT_EQ(found, config->objectForKey("name"));
}

TEST_F(QVDictUtilsTest, MissingOrWrongTypeGivesExactlyOneAlert) {
    struct Case {
        const char* key;
        bool optional;
        std::string alert;
    };
    // Being optional excuses absence, not a bad type: list holds an array, so it fails with the
    // same alert under either flag.
    const std::vector<Case> cases = {
        {"missing", false, std::string(kTitle) + "|Could not find missing inside Pet\n"},
        {"list", false, std::string(kTitle) + "|list inside Pet is of a wrong data type.\n"},
        {"list", true, std::string(kTitle) + "|list inside Pet is of a wrong data type.\n"},
    };
    for (const Case& c : cases) {
        alerts.clear();
        int value = 9;
        EXPECT_FALSE(QVDictUtils::readIntFromDictionary(config, "Pet", c.key, c.optional, value)) << c.key;
        EXPECT_EQ(value, 9) << c.key;
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert}) << c.key;
    }
    alerts.clear();
    std::string text = "kept";
    EXPECT_FALSE(QVDictUtils::readStringFromDictionary(config, "Pet", "missing", false, text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(alerts.size(), 1u);
}

TEST_F(QVDictUtilsTest, StringToIntTables) {
    QVDictionary* prices = subDictionary("prices");
    prices->setObject(QVString::create("1"), "a");
    prices->setObject(QVString::create("x"), "b");
    // The table is merged into the output map, not assigned: a is already 100, so its text 1 is
    // ignored, while b is new and its text x converts to 0.
    std::map<std::string, int> out = {{"a", 100}};
    EXPECT_TRUE(QVDictUtils::readStrToIntDictFromDictionary(config, "Pet", "prices", false, out));
    EXPECT_EQ(out, (std::map<std::string, int>{{"a", 100}, {"b", 0}})); // an existing pair keeps its value
    EXPECT_TRUE(alerts.empty());

    subDictionary("empty");
    out.clear();
    // An empty table counts as a failed read but raises no alert; the return value is the only
    // sign.
    EXPECT_FALSE(QVDictUtils::readStrToIntDictFromDictionary(config, "Pet", "empty", false, out));
    EXPECT_TRUE(alerts.empty());

    QVDictionary* nested = subDictionary("nested");
    nested->setObject(QVString::create("5"), "first");
    nested->setObject(QVDictionary::create(), "inner");
    nested->setObject(QVString::create("6"), "last");
    // Entries are read in insertion order up to the first one that is not text: first is stored as
    // 5, inner fails, last is not reached. The map keeps this partial result despite the false
    // return.
    EXPECT_FALSE(QVDictUtils::readStrToIntDictFromDictionary(config, "Pet", "nested", false, out));
    EXPECT_EQ(out, (std::map<std::string, int>{{"first", 5}}));
    EXPECT_EQ(alerts, std::vector<std::string>{std::string(kTitle) + "|inner inside Pet is of a wrong data type.\n"});

    alerts.clear();
    EXPECT_FALSE(QVDictUtils::readStrToIntDictFromDictionary(config, "Pet", "name", false, out));
    EXPECT_EQ(alerts, std::vector<std::string>{std::string(kTitle) + "|name key for Pet is not a dictionary\n"});
    alerts.clear();
    EXPECT_TRUE(QVDictUtils::readStrToIntDictFromDictionary(config, "Pet", "absent", true, out));
    EXPECT_FALSE(QVDictUtils::readStrToIntDictFromDictionary(config, "Pet", "absent", false, out));
    EXPECT_EQ(alerts, std::vector<std::string>{std::string(kTitle) + "|Could not find absent inside Pet\n"});

    EXPECT_THROW(QVDictUtils::readStrToIntDictFromDictionary(nullptr, "Pet", "prices", false, out), std::logic_error);
}

TEST_F(QVDictUtilsTest, XmlTextToDictionary) {
    QVDictionary* parsed =
        QVDictUtils::xmlToDictionary("<plist><dict><key>level</key><integer>3</integer></dict></plist>");
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->intForKey("level"), 3);
    EXPECT_EQ(QVDictUtils::xmlToDictionary("not a property list"), nullptr);
    EXPECT_EQ(QVDictUtils::xmlToDictionary(""), nullptr);
}
