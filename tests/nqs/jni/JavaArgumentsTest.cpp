// The argument arrays of Java calls: zeroed whole, whatever the memory held,
// and only the call's own strings deleted afterwards. An environment of our
// own counts the references made and deleted.
#include "nqs/jni/JavaArguments.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using NQS::jni::JavaArguments;

bool zeroWhole(const jvalue& slot) {
    unsigned char bytes[sizeof(jvalue)];
    std::memcpy(bytes, &slot, sizeof bytes);
    for (unsigned char b : bytes)
        if (b != 0) return false;
    return true;
}

// Hands out distinct fake references and records which ones are deleted.
struct CountingEnv {
    static CountingEnv* current;
    char handles[8] = {};
    std::vector<jobject> made, deleted;
    JNINativeInterface_ functions{};
    JNIEnv_ env{};

    CountingEnv() {
        current = this;
        functions.NewStringUTF = [](JNIEnv*, const char*) -> jstring {
            auto ref = reinterpret_cast<jstring>(&current->handles[current->made.size()]);
            current->made.push_back(ref);
            return ref;
        };
        functions.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
        functions.DeleteLocalRef = [](JNIEnv*, jobject ref) { current->deleted.push_back(ref); };
        env.functions = &functions;
    }
    ~CountingEnv() { current = nullptr; }
};
CountingEnv* CountingEnv::current = nullptr;

TEST(JavaArguments, SlotsBuiltOverGarbageAreZeroInEveryByte) {
    constexpr std::size_t kSlots = 3;
    alignas(jvalue) unsigned char storage[kSlots * sizeof(jvalue)];
    std::memset(storage, 0xA5, sizeof storage);
    const jvalue* slots = NQS::jni::makeBlankArguments(storage, kSlots);
    EXPECT_EQ(static_cast<const void*>(slots), storage);
    std::vector<std::size_t> dirty;
    for (std::size_t i = 0; i < sizeof storage; ++i)
        if (storage[i] != 0) dirty.push_back(i);
    EXPECT_EQ(dirty, std::vector<std::size_t>{}) << "bytes left as they were";
    for (std::size_t i = 0; i < kSlots; ++i) {
        EXPECT_EQ(slots[i].l, nullptr); // whichever member Java reads
        EXPECT_EQ(slots[i].j, 0);
        EXPECT_EQ(slots[i].z, JNI_FALSE);
    }
}

TEST(JavaArguments, TheCallDeletesOnlyTheStringsItMade) {
    CountingEnv counting;
    {
        JavaArguments args(&counting.env, 3);
        args.setString(0, "first");
        args.setString(2, "third");
        args.setString(1, nullptr); // a null text makes nothing
        ASSERT_EQ(args.size(), 3u);
        ASSERT_EQ(counting.made.size(), 2u);
        EXPECT_EQ(args.data()[0].l, counting.made[0]);
        EXPECT_EQ(args.data()[2].l, counting.made[1]);
        EXPECT_TRUE(zeroWhole(args.data()[1]));
        EXPECT_TRUE(zeroWhole(args.data()[3])); // the spare slot
        EXPECT_TRUE(counting.deleted.empty());
    }
    EXPECT_EQ(counting.deleted, counting.made);

    // Without arguments: one blank slot to hand over, nothing to delete.
    counting.deleted.clear();
    {
        JavaArguments none(&counting.env, 0);
        ASSERT_NE(none.data(), nullptr);
        EXPECT_TRUE(zeroWhole(none.data()[0]));
    }
    EXPECT_TRUE(counting.deleted.empty());
}

} // namespace
