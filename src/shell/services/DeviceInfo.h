// Device information that this platform does not give (every answer 0), the
// FTP helper and the debug content manager that nothing here uses, kept for
// the code written against them.
#pragma once

#include "nqs/services/CMService.h"

#include <string>
#include <vector>

class UIDeviceInfo {
public:
    static void showMem(const char*) {}
    static void logToLocalFile(bool, int, bool) {}
};

int getSysInfoByName(const char* name);
int getSysInfo(unsigned int type);
int platform();
int hwmodel();
int platformType();
int platformString();
int platformCode();
int cpuFrequency();
int busFrequency();
int totalMemory();
int userMemory();
int getResidentMemorySize();
int totalDiskSpace();
int freeDiskSpace();
int macaddress();

class FtpHelperWrapper {
public:
    FtpHelperWrapper(const std::string& first, const std::string& second) : m_first(first), m_second(second) {}
    bool downloadFileSync(const std::string&, const std::string&) { return true; }
    bool listFilesOnServer(std::vector<std::string>&, const std::string&, const std::string&) { return true; }
    void AsyncDownloadFile(const std::string&, const std::string&) {}
    const std::string& first() const { return m_first; }
    const std::string& second() const { return m_second; }

private:
    std::string m_first;
    std::string m_second;
};

namespace qvServices {

// Resolves nothing.
class DebugCMService : public NQS::CMService {
public:
    std::string resolveFilename(const std::string&, bool) override { return ""; }
    void setLookForLang(bool) {}
};

} // namespace qvServices
