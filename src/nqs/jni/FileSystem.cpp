/*
 * Answers with an empty string, consulting neither disk nor Java.
 */
#include "nqs/jni/FileSystem.h"

namespace NQS {

std::string FileSystem::getDocumentsDir() const { return {}; }

} // namespace NQS
