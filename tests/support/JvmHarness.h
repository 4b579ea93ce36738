// The tests' view of the one JVM of a test process: the stand-in Java side is
// on its class path and Java itself has loaded the game library. Before every
// test the stand-in's state, recorded calls and injector are reset and the
// Android log sink is emptied.
#pragma once

#include "JavaSide.h"

#include <string>

namespace javatest {

using javaside::calls;
using javaside::callStatic;
using javaside::clearCalls;
using javaside::env;
using javaside::JavaCall;
using javaside::removeState;
using javaside::setInstanceNull;
using javaside::setState;
using javaside::state;
using javaside::stateKeysWithPrefix;
using javaside::takeException;

// Starts the JVM and has it load the game library; false with a reason when
// either fails.
bool startJvm(std::string* error);

// Absolute path of the game library the JVM loaded (the one this test links).
std::string libraryPath();
// The sample content folder.
std::string contentDir();

// The calls to one service's method, oldest first.
std::vector<JavaCall> callsTo(const std::string& service, const std::string& method);

} // namespace javatest
