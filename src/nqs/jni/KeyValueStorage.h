// The persistent key/value store of the game data (scores, milestones,
// wallets), kept by the Java side. Nothing is cached here: every read and
// write goes to Java at once and a write has landed when it returns.
#pragma once

#include <jni.h>

#include <string>

namespace NQS {

// Finds the key/value class and its method (and, when instance is given, its
// service object: a local reference for the caller to delete). False, logged,
// when any piece is missing.
bool getInstanceAndMethod(jobject* instance, jmethodID* method, const char* methodName, const char* signature);

class KeyValueStorage {
public:
    // Fixes the key prefix on first use (see m_keyPrefix).
    KeyValueStorage();
    virtual ~KeyValueStorage();

    // key: the caller's short key; the prefix is added here. Each returns
    // false when the Java side refused or could not be reached, and while the
    // application name is still unknown (nothing is stored under a key
    // without it).
    virtual bool writeKeyValue(const std::string& key, const std::string& value);
    // Clears value first. True when the key exists (its value may be empty).
    virtual bool readKeyValue(const std::string& key, std::string& value);
    virtual bool deleteKeyValue(const std::string& key);

    // The Java side's answer; empty when it cannot be asked or answers null.
    static std::string getApplicationName();

    // Application name + ".1.DefaultUser.", shared by every instance. Asked of
    // Java once per process, and again only while the name comes back empty.
    // Cleared by the library's reset for tests.
    static std::string m_keyPrefix;

private:
    // The prefix, fixing it first if needed; false while the name is unknown.
    static bool ensureKeyPrefix();
    // Calls the boolean method with the full key (and value, when given);
    // false when the call cannot be made, Java threw or answered false.
    static bool askWithFullKey(const char* methodName, const char* signature, const std::string& key,
                               const std::string* value);
};

} // namespace NQS
