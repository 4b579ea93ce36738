// String configuration values by key, answered by the Java side (local and
// remote configuration files). Nothing is kept here: every lookup asks Java,
// so a value may change between two calls (after loadExteranlConfigFiles() or
// when remote files arrive); read it once where a stable value matters.
// Safe on any thread: the answers are owned strings.
#pragma once

#include <string>
#include <vector>

namespace NQS {

class IConfigurationService {
public:
    virtual ~IConfigurationService() = default;
    // Empty when Java has no value or cannot be asked.
    virtual std::string get(const char* key) = 0;
    // The default for an empty answer; else the C library's decimal
    // conversion of the leading part (so "12abc" is 12 and "abc" is 0).
    virtual int getInt(const char* key, int defaultValue) = 0;
    // As getInt, with the floating-point conversion.
    virtual float getFloat(const char* key, float defaultValue) = 0;
    // The default for an empty answer; true for "yes" in any case, else true
    // exactly when the decimal conversion is non-zero ("true" is false).
    virtual bool getBool(const char* key, bool defaultValue) = 0;
};

class ConfigurationService : public IConfigurationService {
public:
    // Process-wide; created on first use, never destroyed.
    static ConfigurationService* instance();

    std::string get(const char* key) override;
    int getInt(const char* key, int defaultValue) override;
    float getFloat(const char* key, float defaultValue) override;
    bool getBool(const char* key, bool defaultValue) override;

    std::string getApplicationLink();
    std::string getS3ConfigPath();
    // True when every external configuration file has arrived.
    bool gotAllConfigurationFiles();
    // Asks the Java side to (re)load the external configuration files.
    void loadExteranlConfigFiles();

    // Without Java.
    std::string getSendMailEnabled();                   // always "no"
    std::string getConfigValuesAsString();              // always empty
    std::vector<std::string> getArray(const char* key); // always empty
    void setBookConfigFilePath(const char* path);       // logs only
    void loadLocalConfigFile();                         // logs only

protected:
    ConfigurationService() = default;
};

} // namespace NQS
