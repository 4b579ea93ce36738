/*
 * Exercises the key-value storage through to its Java service, whose state and recorded calls the
 * harness exposes. A key travels as the application name, a fixed middle part and the caller's
 * key, and the tests look at it on the Java side. The prefix is static and built from a name that
 * Java supplies, so the tests depend on the fixture's reset to start without one.
 */
#include "JavaServiceTest.h"

namespace {

using Storage = JavaServiceTest;

TEST_F(Storage, KeysReachJavaUnderTheApplicationPrefix) {
    javatest::setState("KeyValueStorage.applicationName", "Pet");
    NQS::KeyValueStorage storage;
    EXPECT_TRUE(storage.writeKeyValue("xp", "120"));
    EXPECT_EQ(javatest::state("KeyValueStorage.Pet.1.DefaultUser.xp"), "120");
    auto writes = javatest::callsTo("KeyValueStorage", "writeKeyValue");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].args, (std::vector<std::string>{"Pet.1.DefaultUser.xp", "120"}));

    // Starts with a leftover text so that both outcomes show: a successful read replaces it, and
    // the failed read after the deletion empties it.
    std::string value = "stale";
    EXPECT_TRUE(storage.readKeyValue("xp", value));
    EXPECT_EQ(value, "120");

    EXPECT_TRUE(storage.deleteKeyValue("xp"));
    EXPECT_FALSE(storage.readKeyValue("xp", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(storage.deleteKeyValue("xp"));
}

// The result tells a stored empty text from a missing key; the value alone is "" in both cases.
TEST_F(Storage, AnExistingEmptyValueReadsAsPresent) {
    javatest::setState("KeyValueStorage.Pet.1.DefaultUser.name", "");
    NQS::KeyValueStorage storage;
    std::string value = "x";
    EXPECT_TRUE(storage.readKeyValue("name", value));
    EXPECT_EQ(value, "");
}

// Two objects and a write cause one question to Java, because the prefix is shared by all
// storages. The third object still writes under Pet after the name becomes Other.
TEST_F(Storage, ThePrefixIsAskedForOncePerProcess) {
    NQS::KeyValueStorage first;
    NQS::KeyValueStorage second;
    EXPECT_TRUE(second.writeKeyValue("coins", "3"));
    EXPECT_EQ(javatest::callsTo("KeyValueStorage", "getApplicationName").size(), 1u);
    // A later change of the name does not move the keys of this process.
    javatest::setState("KeyValueStorage.applicationName", "Other");
    NQS::KeyValueStorage third;
    EXPECT_TRUE(third.writeKeyValue("coins", "4"));
    EXPECT_EQ(javatest::state("KeyValueStorage.Pet.1.DefaultUser.coins"), "4");
}

TEST_F(Storage, NothingIsStoredWhileTheApplicationNameIsUnknown) {
    javatest::setState("KeyValueStorage.applicationName", "");
    NQS::KeyValueStorage early;
    EXPECT_FALSE(early.writeKeyValue("xp", "1"));
    // The one entry left is the application name set above, so the refused write put nothing in
    // the store.
    EXPECT_TRUE(javatest::stateKeysWithPrefix("KeyValueStorage.").size() == 1u);
    EXPECT_EQ(NQS::KeyValueStorage::m_keyPrefix, "");

    javatest::setState("KeyValueStorage.applicationName", "Pet");
    // An empty name is not kept as the answer: the same object asks again and succeeds once Java
    // knows the name.
    EXPECT_TRUE(early.writeKeyValue("xp", "2"));
    EXPECT_EQ(javatest::state("KeyValueStorage.Pet.1.DefaultUser.xp"), "2");
}

TEST_F(Storage, JavaRefusingAWriteIsReported) {
    javatest::setState("KeyValueStorage.writable", "false");
    NQS::KeyValueStorage storage;
    EXPECT_FALSE(storage.writeKeyValue("xp", "1"));
}

TEST_F(Storage, MissingClassFailsEveryOperation) {
    hideClass("com/brevlin/mobile/services/KeyValueStorage");
    NQS::KeyValueStorage storage;
    std::string value;
    EXPECT_FALSE(storage.writeKeyValue("xp", "1"));
    EXPECT_FALSE(storage.readKeyValue("xp", value));
    EXPECT_FALSE(storage.deleteKeyValue("xp"));
    EXPECT_EQ(NQS::KeyValueStorage::getApplicationName(), "");
    EXPECT_TRUE(
        logged("KeyValueStorage::getInstanceAndMethod com/brevlin/mobile/services/KeyValueStorage class is null"));
    // With the class hidden, not even the question for the application name gets through to Java.
    EXPECT_TRUE(javatest::calls().empty());
}

TEST_F(Storage, MissingServiceObjectFailsEveryOperation) {
    javatest::setInstanceNull("com/brevlin/mobile/services/KeyValueStorage");
    NQS::KeyValueStorage storage;
    std::string value;
    EXPECT_FALSE(storage.writeKeyValue("xp", "1"));
    EXPECT_FALSE(storage.readKeyValue("xp", value));
    EXPECT_TRUE(logged(
        "KeyValueStorage::getInstanceAndMethod instance of com/brevlin/mobile/services/KeyValueStorage is null"));
}

} // namespace
