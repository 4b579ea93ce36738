// The harness itself: a real JVM, with the game library loaded by Java, and
// a Java -> native -> Java round trip through the stand-in injector.
#include "JvmHarness.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>

namespace {

// Looks a service up by class path through the DI root, as the library does,
// and calls its method; empty with no pending exception when anything is missing.
std::string callEcho(JNIEnv* env, const char* signature, const std::string& text) {
    jclass di = env->FindClass("com/brevlin/mobile/services/di/DI");
    jmethodID root = env->GetStaticMethodID(di, "getRootInjector", "()Lcom/google/inject/Injector;");
    jobject injector = env->CallStaticObjectMethod(di, root);
    jclass injectorClass = env->FindClass("com/google/inject/Injector");
    // Java erases the generic return type, so the signature names Object; the service's own class
    // is needed only to look up its method.
    jmethodID getInstance = env->GetMethodID(injectorClass, "getInstance", "(Ljava/lang/Class;)Ljava/lang/Object;");
    jclass serviceClass = env->FindClass("org/standin/probe/EchoService");
    jobject service = env->CallObjectMethod(injector, getInstance, serviceClass);
    // A null service ends the call here, before any method is invoked on it.
    if (service == nullptr) {
        return "";
    }
    jmethodID echo = env->GetMethodID(serviceClass, "echo", signature);
    if (echo == nullptr) {
        // A failed GetMethodID leaves a NoSuchMethodError pending, which must be cleared before
        // other JNI calls and before returning to Java.
        env->ExceptionClear();
        return "";
    }
    auto result = static_cast<jstring>(env->CallObjectMethod(service, echo, env->NewStringUTF(text.c_str())));
    const char* chars = env->GetStringUTFChars(result, nullptr);
    // The text is copied first, because the characters are no longer valid once released.
    std::string value = chars;
    env->ReleaseStringUTFChars(result, chars);
    return value;
}

// The native side of Probe.roundTrip. It is static in Java, so the second parameter is the class,
// not an object.
jstring JNICALL roundTrip(JNIEnv* env, jclass, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string value = callEcho(env, "(Ljava/lang/String;)Ljava/lang/String;", chars);
    env->ReleaseStringUTFChars(text, chars);
    return env->NewStringUTF(value.c_str());
}

// Binds roundTrip to the Probe class before each test, so that a Java call of that method arrives
// in the function above.
class JvmHarness : public testing::Test {
protected:
    void SetUp() override {
        JNIEnv* env = javatest::env();
        jclass probe = env->FindClass("org/standin/probe/Probe");
        ASSERT_NE(probe, nullptr);
        // The name and signature must match a native method declared in Probe, or RegisterNatives
        // fails with a nonzero result.
        JNINativeMethod method{const_cast<char*>("roundTrip"),
                               const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
                               reinterpret_cast<void*>(&roundTrip)};
        ASSERT_EQ(env->RegisterNatives(probe, &method, 1), 0);
    }
};

TEST_F(JvmHarness, JavaLoadedTheGameLibrary) {
    // Linux lists the files mapped into the process here, so a loaded library shows up by its
    // path.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    bool mapped = false;
    while (std::getline(maps, line)) {
        mapped = mapped || line.find(javatest::libraryPath()) != std::string::npos;
    }
    EXPECT_TRUE(mapped);
}

TEST_F(JvmHarness, JavaCallsNativeWhichCallsAServiceByClassPath) {
    javatest::setState("EchoService.prefix", "got ");
    auto result = javatest::callStatic("org/standin/probe/Probe", "roundTrip", {"hello"}, false);
    ASSERT_TRUE(result.has_value());
    // The service puts the prefix before the text: "got " and "hello" give "got hello".
    EXPECT_EQ(*result, "got hello");

    auto echoes = javatest::callsTo("EchoService", "echo");
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(echoes[0].args, std::vector<std::string>{"hello"});
}

TEST_F(JvmHarness, WrongSignatureFindsNoMethodAndLeavesNoException) {
    JNIEnv* env = javatest::env();
    // No echo method takes an int, so callEcho goes through its missing-method branch and the
    // service records no call.
    EXPECT_EQ(callEcho(env, "(I)Ljava/lang/String;", "x"), "");
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(javatest::callsTo("EchoService", "echo").empty());
}

TEST_F(JvmHarness, InjectorCanAnswerNull) {
    javatest::setInstanceNull("org/standin/probe/EchoService");
    JNIEnv* env = javatest::env();
    EXPECT_EQ(callEcho(env, "(Ljava/lang/String;)Ljava/lang/String;", "x"), "");
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JvmHarness, ExportCalledFromASecondJavaThread) {
    auto result = javatest::callStatic("org/standin/probe/Probe", "roundTrip", {"from thread"}, true);
    ASSERT_TRUE(result.has_value());
    // No prefix is set in this test, so the text comes back unchanged.
    EXPECT_EQ(*result, "from thread");
}

TEST_F(JvmHarness, JavaExceptionsBecomeErrors) {
    std::string error;
    auto result = javatest::callStatic("org/standin/probe/Probe", "noSuchMethod", {}, false, &error);
    EXPECT_FALSE(result.has_value());
    // This is the exception of Java reflection; a failed JNI lookup would raise NoSuchMethodError
    // instead.
    EXPECT_NE(error.find("NoSuchMethodException"), std::string::npos) << error;
    EXPECT_FALSE(javatest::env()->ExceptionCheck());
}

TEST_F(JvmHarness, StateIsResetBetweenTests) {
    // An earlier test sets this prefix and others record calls, so in a full run both must have
    // been cleared in between.
    EXPECT_FALSE(javatest::state("EchoService.prefix").has_value());
    EXPECT_TRUE(javatest::calls().empty());
}

} // namespace
