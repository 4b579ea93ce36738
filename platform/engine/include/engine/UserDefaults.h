// The engine's key/value settings.
//
// In memory until the host gives a file: setFile() loads the file (a
// property-list dictionary of strings; a missing file starts empty) and from
// then on every change is written back at once. Values are kept as text and
// converted on reading with String's rules (see String.h); a missing key
// answers the caller's default.
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefaults {
public:
    static UserDefaults& instance();
    // Empty and in memory again (for tests).
    static void resetForTests();

    // Returns false (and keeps the values in memory) when an existing file
    // cannot be read as a dictionary.
    bool setFile(const std::string& path);
    const std::string& file() const { return m_file; }

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;
    bool hasKey(const std::string& key) const { return m_values.count(key) != 0; }

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    void removeKey(const std::string& key);

    // Writes the file now (a no-op in memory); false when writing failed.
    bool flush();

private:
    UserDefaults() = default;
    void set(const std::string& key, std::string text);
    std::map<std::string, std::string> m_values;
    std::string m_file;
};

} // namespace engine
