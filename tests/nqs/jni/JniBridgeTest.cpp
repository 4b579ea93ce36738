// The JNI bridge against the real JVM: loading, the string conversions, the
// service lookup and its failure rule.
#include "JavaServiceTest.h"

#include "nqs/jni/VMService.h"

#include <cstring>
#include <thread>
#include <vector>

// The conversion ring's running counter, declared here so that the tests can watch it move. They
// compare it modulo 100, which holds whether the counter wraps at 100 or keeps growing.
extern int gArrayIndex;

namespace {

using Bridge = JavaServiceTest;

// 0x10006 is the value of JNI_VERSION_1_6, the version a library must return from JNI_OnLoad to be
// given that interface. The handler is called by hand with the VM the harness already runs, so
// nothing has to be restored afterwards.
TEST_F(Bridge, LoadingStoresTheVmAndAsksForJni16) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(javatest::env()->GetJavaVM(&vm), JNI_OK);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), 0x10006);
    EXPECT_EQ(NQS::VMService::instance()->getVM(), vm);
    EXPECT_EQ(NQS::VMService::instance()->getEnv(), javatest::env());
    EXPECT_TRUE(logged("NIEXPORT jint JNICALL JNI_OnLoad <---"));
}

// A VM that has no JNI 1.6 environment to give.
jint JNICALL refuseEnv(JavaVM*, void** env, jint) {
    *env = nullptr;
    return JNI_EVERSION;
}

// The handler stores the VM before it asks for an environment, so a refusal gives -1 but leaves
// the refusing VM in the service. Only GetEnv is filled in; the other entries of the table are
// null, so a call through them would crash.
TEST_F(Bridge, LoadingFailsOnAWrongJniVersionButKeepsTheVm) {
    JavaVM* real = NQS::VMService::instance()->getVM();
    JNIInvokeInterface_ functions{};
    functions.GetEnv = &refuseEnv;
    JavaVM_ refusing{&functions};
    EXPECT_EQ(JNI_OnLoad(&refusing, nullptr), -1);
    EXPECT_EQ(NQS::VMService::instance()->getVM(), &refusing);
    // The service is shared by the whole process, while the refusing VM lives on this test's
    // stack. Without this step later tests would call through a dangling pointer.
    NQS::VMService::instance()->init(real);
    EXPECT_TRUE(logged("WRONG JNI VERSION!!!"));
}

// A JNIEnv belongs to one thread, so a thread started here must get one of its own, different from
// the harness's. The pointer is only compared after the join, since it is of no use once its
// thread has ended.
TEST_F(Bridge, EnvironmentOnAThreadTheVmHasNotSeen) {
    JNIEnv* fromThread = nullptr;
    std::thread([&] { fromThread = getEnv(); }).join();
    EXPECT_NE(fromThread, nullptr);
    EXPECT_NE(fromThread, javatest::env());
}

TEST_F(Bridge, StringConversions) {
    JNIEnv* env = javatest::env();
    EXPECT_EQ(getStdStringFromJStringAndFreeMemory(env->NewStringUTF("héllo")), "héllo");
    EXPECT_EQ(getStdStringFromJStringAndFreeMemory(nullptr), "");

    // Empty and null texts give null and still use up a slot.
    int before = gArrayIndex;
    EXPECT_EQ(getStringFromJStringAndFreeMemory(env->NewStringUTF("")), nullptr);
    EXPECT_EQ(getStringFromJStringAndFreeMemory(nullptr), nullptr);
    // Two calls move the counter by two. With before = 99 the expected remainder is 101 % 100 = 1,
    // which matches both a wrapped counter and a growing one.
    EXPECT_EQ(gArrayIndex % 100, (before + 2) % 100);
}

// The texts are read back only after all hundred exist, so a buffer shared between calls would
// fail here. The starting slot does not matter: a hundred calls in a row use each slot once,
// wherever the counter stood.
TEST_F(Bridge, RingKeepsTheLastHundredTexts) {
    JNIEnv* env = javatest::env();
    std::vector<const char*> texts;
    for (int i = 0; i < 100; ++i) {
        texts.push_back(getStringFromJStringAndFreeMemory(env->NewStringUTF(std::to_string(i).c_str())));
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_NE(texts[i], nullptr);
        EXPECT_STREQ(texts[i], std::to_string(i).c_str());
    }
    // The 101st reuses the 1st's slot; the 100th is untouched (ASan would
    // report a read of a freed one).
    const char* next = getStringFromJStringAndFreeMemory(env->NewStringUTF("next"));
    EXPECT_STREQ(next, "next");
    EXPECT_STREQ(texts[99], "99");
}

struct LookupCase {
    const char* name;
    const char* className;
    const char* methodName;
    const char* signature;
    bool instanceNull;
    const char* expectedLine;
};

class WrapperFailure : public JavaServiceTest, public testing::WithParamInterface<LookupCase> {};

// The info structure must come back with its three fields null whichever step failed, so a caller
// never sees a half-filled lookup.
TEST_P(WrapperFailure, IsLoggedAndGivesNothing) {
    const LookupCase& c = GetParam();
    if (c.instanceNull) {
        javatest::setInstanceNull(c.className);
    }
    QvJniMethodInfo_ info;
    EXPECT_FALSE(getMethodInfo(info, c.className, c.methodName, c.signature));
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.instance, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_TRUE(logged(c.expectedLine)) << c.expectedLine;
    EXPECT_FALSE(javatest::env()->ExceptionCheck());
}

// The cases fail one step later each time: the class, then the service object, then the method.
// The last uses a real method name with an int parameter, for which GetMethodID throws
// NoSuchMethodError; the exception check in the test shows that the lookup clears it.
INSTANTIATE_TEST_SUITE_P(
    Lookup, WrapperFailure,
    testing::Values(
        LookupCase{"ClassMissing", "com/brevlin/mobile/services/NoSuchService", "get",
                   "(Ljava/lang/String;)Ljava/lang/String;", false,
                   "ERROR getting classID 'com/brevlin/mobile/services/NoSuchService'"},
        LookupCase{"InstanceNull", "com/brevlin/mobile/services/ConfigurationService", "get",
                   "(Ljava/lang/String;)Ljava/lang/String;", true,
                   "ERROR getting classInstance 'com/brevlin/mobile/services/ConfigurationService'"},
        LookupCase{"WrongSignature", "com/brevlin/mobile/services/ConfigurationService", "get", "(I)Ljava/lang/String;",
                   false,
                   "ERROR getting methodID 'get' from class 'com/brevlin/mobile/services/ConfigurationService' with "
                   "params: '(I)Ljava/lang/String;'"}),
    [](const testing::TestParamInfo<LookupCase>& param) { return std::string(param.param.name); });

// The members found must work in a real call, not just be non-null. The answer is converted before
// deleteMethodInfo, which also nulls the instance.
TEST_F(Bridge, LookupFindsTheServiceObjectAndMethod) {
    javatest::setState("ConfigurationService.store", "google");
    QvJniMethodInfo_ info;
    ASSERT_TRUE(getMethodInfo(info, "com/brevlin/mobile/services/ConfigurationService", "get",
                              "(Ljava/lang/String;)Ljava/lang/String;"));
    JNIEnv* env = javatest::env();
    jstring key = env->NewStringUTF("store");
    auto answer = static_cast<jstring>(env->CallObjectMethod(info.instance, info.methodID, key));
    env->DeleteLocalRef(key);
    EXPECT_EQ(getStdStringFromJStringAndFreeMemory(answer), "google");
    deleteMethodInfo(info);
    EXPECT_EQ(info.instance, nullptr);
}

TEST_F(Bridge, SingletonOfNoClassIsNull) {
    EXPECT_EQ(getSingleton(nullptr), nullptr);
    EXPECT_TRUE(logged("ERROR instanceClass is null"));
}

} // namespace
