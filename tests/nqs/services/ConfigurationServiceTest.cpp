/*
 * Checks ConfigurationService against values placed in the javatest states under
 * "ConfigurationService." and the key. Typed getters are run over a table of texts, then the Java
 * class or its object is taken away to see the defaults come back. Some answers are fixed on the
 * native side and must not follow Java at all.
 */
#include "../jni/JavaServiceTest.h"

#include "nqs/services/ConfigurationService.h"

namespace {

using Configuration = JavaServiceTest;

NQS::ConfigurationService& config() { return *NQS::ConfigurationService::instance(); }

TEST_F(Configuration, GetAnswersJavasValueOrEmpty) {
    javatest::setState("ConfigurationService.store", "google");
    EXPECT_EQ(config().get("store"), "google");
    EXPECT_EQ(config().get("unknown"), "");
    EXPECT_TRUE(logged("ConfigurationService::get(store) --->"));
    EXPECT_TRUE(logged("ConfigurationService::get(store) <---"));
}

// One stored text and what each getter must make of it; the field names carry the default that is
// passed in.
struct TypedCase {
    const char* value; // null: the key is absent
    bool boolWithFalse;
    bool boolWithTrue;
    int intWith7;
    float floatWith2;
};

// Numbers are read from the start of the text, after any spaces, and the rest is ignored: "12abc"
// gives 12. Text without a number gives 0, not the default, so "abc" gives 0 where an absent key
// gives 7. For bool, "Yes" and "YES" count as true, and so does a number like -1, but the word
// "true" does not.
TEST_F(Configuration, TypedGetters) {
    const TypedCase cases[] = {
        {"Yes", true, true, 0, 0.0f},    {"YES", true, true, 0, 0.0f},     {"true", false, false, 0, 0.0f},
        {"0", false, false, 0, 0.0f},    {"12abc", true, true, 12, 12.0f}, {"abc", false, false, 0, 0.0f},
        {"1.5", true, true, 1, 1.5f},    {"-1", true, true, -1, -1.0f},    {"  7days", true, true, 7, 7.0f},
        {nullptr, false, true, 7, 2.0f}, {"", false, true, 7, 2.0f},
    };
    for (const TypedCase& c : cases) {
        if (c.value) {
            javatest::setState("ConfigurationService.k", c.value);
        } else {
            // The key still holds the previous row's text, so it has to be removed to be absent.
            javatest::removeState("ConfigurationService.k");
        }
        // Names the row in a failure message, with a substitute for the null pointer.
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        EXPECT_EQ(config().getBool("k", false), c.boolWithFalse);
        EXPECT_EQ(config().getBool("k", true), c.boolWithTrue);
        EXPECT_EQ(config().getInt("k", 7), c.intWith7);
        EXPECT_FLOAT_EQ(config().getFloat("k", 2.0f), c.floatWith2);
    }
}

TEST_F(Configuration, OtherJavaAnswers) {
    javatest::setState("ConfigurationService.applicationLink", "market://pet");
    javatest::setState("ConfigurationService.s3ConfigPath", "remote/config.plist");
    javatest::setState("ConfigurationService.gotAllConfigurationFiles", "false");
    EXPECT_EQ(config().getApplicationLink(), "market://pet");
    EXPECT_EQ(config().getS3ConfigPath(), "remote/config.plist");
    EXPECT_FALSE(config().gotAllConfigurationFiles());
    config().loadExteranlConfigFiles();
    EXPECT_EQ(javatest::callsTo("ConfigurationService", "loadExteranlConfigFiles").size(), 1u);
    EXPECT_TRUE(logged("ConfigurationService::getApplicationLink final link is market://pet <---"));
}

TEST_F(Configuration, WithoutTheJavaClassEveryLookupGivesItsDefault) {
    // A value is stored on purpose: getInt giving 3 and not 5 shows that the default comes from
    // the missing class, not from a missing key.
    javatest::setState("ConfigurationService.k", "5");
    hideClass("com/brevlin/mobile/services/ConfigurationService");
    EXPECT_EQ(config().get("k"), "");
    EXPECT_EQ(config().getInt("k", 3), 3);
    EXPECT_TRUE(config().getBool("k", true));
    EXPECT_FALSE(config().gotAllConfigurationFiles());
    EXPECT_TRUE(logged("ERROR configurationServiceClass is null"));
}

TEST_F(Configuration, WithoutTheServiceObject) {
    // Here the class is found and only its object is null, which has a log line of its own.
    javatest::setInstanceNull("com/brevlin/mobile/services/ConfigurationService");
    EXPECT_EQ(config().getApplicationLink(), "");
    EXPECT_TRUE(logged("ERROR configurationService is null"));
}

TEST_F(Configuration, LocalAnswersIgnoreJava) {
    // Java is set to say yes, so the "no" below can only be the native side's own answer.
    javatest::setState("ConfigurationService.sendMail", "yes");
    EXPECT_EQ(config().getSendMailEnabled(), "no");
    EXPECT_TRUE(config().getArray("anything").empty());
    EXPECT_EQ(config().getConfigValuesAsString(), "");
}

TEST_F(Configuration, LookupsWorkOnAnotherThread) {
    javatest::setState("ConfigurationService.a", "first");
    std::string fromThread;
    // A JNIEnv is valid only on its own thread, so the lookup can't borrow the test thread's. The
    // join makes sure fromThread is written before it is read.
    std::thread([&] { fromThread = config().get("a"); }).join();
    EXPECT_EQ(fromThread, "first");
}

} // namespace
