// The Java e-mail composer serves both the mail screen and the gallery saves;
// its class path and missing-piece lines are shared here so both log alike.
#pragma once

#include "nqs/jni/ServiceMethod.h"

namespace qvServices {

inline constexpr const char* kEmailComposerClass = "com/brevlin/mobile/services/EmailComposerService";

inline NQS::jni::MissingLines emailComposerLines(const char* methodMissing) {
    return {"ERROR EmailComposerServiceClass is null\n", "ERROR EmailComposerService is null\n", methodMissing};
}

} // namespace qvServices
