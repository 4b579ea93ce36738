#include "shell/services/DeviceInfo.h"

int getSysInfoByName(const char*) { return 0; }
int getSysInfo(unsigned int) { return 0; }
int platform() { return 0; }
int hwmodel() { return 0; }
int platformType() { return 0; }
int platformString() { return 0; }
int platformCode() { return 0; }
int cpuFrequency() { return 0; }
int busFrequency() { return 0; }
int totalMemory() { return 0; }
int userMemory() { return 0; }
int getResidentMemorySize() { return 0; }
int totalDiskSpace() { return 0; }
int freeDiskSpace() { return 0; }
int macaddress() { return 0; }
