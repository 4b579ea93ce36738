// Takes away one of the three pieces a Java service wrapper needs (the class,
// the service object from the injector, the method), so a test can see the
// wrapper log the missing piece and give its neutral answer. The harness's
// reset between tests (and setInstanceNull(path, false)) puts them back.
#pragma once

#include "JvmHarness.h"
#include "nqs/jni/JniHelper.h"

#include <string>

namespace javatest {

enum class MissingPiece { Class, Object, Method };

inline const char* missingPieceName(MissingPiece piece) {
    switch (piece) {
    case MissingPiece::Class:
        return "class";
    case MissingPiece::Object:
        return "object";
    case MissingPiece::Method:
        return "method";
    }
    return "";
}

// Makes the class at path unfindable.
inline void hideClass(const std::string& path) { NQS::jni::redirectClassForTests(path, "com/brevlin/none/Missing"); }

inline void takeAway(MissingPiece piece, const std::string& classPath) {
    switch (piece) {
    case MissingPiece::Class:
        hideClass(classPath);
        break;
    case MissingPiece::Object:
        setInstanceNull(classPath);
        break;
    // A class the injector can build that has none of the services' methods.
    case MissingPiece::Method:
        NQS::jni::redirectClassForTests(classPath, "java/lang/Object");
        break;
    }
}

} // namespace javatest
