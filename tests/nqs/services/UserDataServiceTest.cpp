/*
 * Checks when user data becomes readable and when it becomes permanent. A value that was put can
 * be read back at once, while the fake Java state changes only on save. When the service object or
 * its class cannot be reached, reads give empty text and writes do nothing.
 */
#include "../jni/JavaServiceTest.h"

#include "nqs/services/UserDataService.h"

namespace {

using UserData = JavaServiceTest;

NQS::UserDataService& data() { return *NQS::UserDataService::instance(); }

TEST_F(UserData, PutIsReadBackAndPersistedOnlyBySave) {
    EXPECT_EQ(data().get("characterName"), "");
    data().put("characterName", "Bo");
    EXPECT_EQ(data().get("characterName"), "Bo");
    EXPECT_FALSE(javatest::state("UserDataService.characterName").has_value());
    data().save();
    EXPECT_EQ(javatest::state("UserDataService.characterName"), "Bo");
    EXPECT_TRUE(logged("UserDataService::put(characterName, Bo) -->"));
    EXPECT_TRUE(logged("UserDataService::get(1)  Bo<--"));

    // Removal follows the same rule as put: get is empty at once, and the stored entry is gone
    // after the save.
    data().remove("characterName");
    EXPECT_EQ(data().get("characterName"), "");
    data().save();
    EXPECT_FALSE(javatest::state("UserDataService.characterName").has_value());
}

TEST_F(UserData, ParentKeyForms) {
    data().put("color", "red", "pet");
    EXPECT_EQ(data().get("color", "pet"), "red");
    // A value stored under a parent is a separate entry, so the bare key does not find it.
    EXPECT_EQ(data().get("color"), "");
}

TEST_F(UserData, MissingServiceObjectOrClassGivesEmptyAndDoesNothing) {
    javatest::setInstanceNull("com/brevlin/mobile/services/UserDataService");
    data().put("a", "1");
    EXPECT_EQ(data().get("a"), "");
    EXPECT_FALSE(data().isUpdate());
    data().save();
    EXPECT_TRUE(logged("ERROR userDataService is null"));
    EXPECT_TRUE(javatest::callsTo("UserDataService", "put").empty());

    // The object is restored first, so the last read can fail only because the class is missing.
    javatest::setInstanceNull("com/brevlin/mobile/services/UserDataService", false);
    hideClass("com/brevlin/mobile/services/UserDataService");
    EXPECT_EQ(data().get("a"), "");
}

} // namespace
