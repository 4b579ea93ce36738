// The user's persistent text data (flags, counters, times), kept by the Java
// side. A put is visible to the next get at once; it survives the app's end
// only after save(). An absent key reads as an empty string.
#pragma once

#include <string>

namespace NQS {

class UserDataService {
public:
    // Process-wide; created on first use, never destroyed.
    static UserDataService* instance();

    // Empty when absent or when the Java side cannot be reached.
    std::string get(const std::string& key);
    // A value nested under a parent key.
    std::string get(const std::string& key, const std::string& parentKey);
    void put(const std::string& key, const std::string& value);
    void put(const std::string& key, const std::string& value, const std::string& parentKey);
    void remove(const std::string& key);
    // Persists everything put so far.
    void save();
    bool isUpdate();

private:
    UserDataService() = default;
};

} // namespace NQS
