#pragma once

#include <string>

namespace NQS {

// The Java side's documents folder is NQS::CMService::getDocumentsDir().
class FileSystem {
public:
    // Always empty.
    std::string getDocumentsDir() const;
};

} // namespace NQS
