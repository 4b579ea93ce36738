// Starting and driving the stand-in Java side from native code: one JVM per
// process with the stand-in jar on its class path, the game library loaded by
// Java itself, and access to the stand-in's state, recorded calls and
// injector. Used by the tests' harness and by the host.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <vector>

namespace javaside {

// Creates the process's JVM (at most once). Extra options are passed as
// given ("-Dname=value", "-Xmx..."). On failure returns false and says why.
bool start(const std::string& jarPath, const std::vector<std::string>& extraOptions, std::string* error);
// Options for a process that runs a second or so (the host): the quick
// compiler alone, the single-threaded collector, a small young generation and
// no performance-data file.
std::vector<std::string> shortRunOptions();
bool started();
JavaVM* vm();
// The calling thread's environment, attaching the thread when needed.
JNIEnv* env();

// Has Java's System.load load the library, so its exports bind and its
// JNI_OnLoad runs as on a device.
bool loadLibrary(const std::string& absolutePath, std::string* error);

// The stand-in's state (see org.standin.State): text values under text keys.
// setState fails (saying why) only when the key's store cannot be written.
bool setState(const std::string& key, const std::string& value, std::string* error = nullptr);
std::optional<std::string> state(const std::string& key);
void removeState(const std::string& key);
std::vector<std::string> stateKeysWithPrefix(const std::string& prefix);
void clearState();
// Keeps the keys beginning with prefix in their own file, written through on
// every change (State.persist): loads what the file holds, sets aside what is
// damaged and describes each thing set aside in *setAside. False (saying why)
// only when the store cannot be kept at all.
bool persistState(const std::string& prefix, const std::string& file, std::vector<std::string>* setAside,
                  std::string* error);

// Makes the injector answer null for a class ("com/brevlin/mobile/services/X"
// or "com.brevlin.mobile.services.X"), as when the app lacks that service.
void setInstanceNull(const std::string& className, bool answerNull = true);

struct JavaCall {
    std::string service;
    std::string method;
    std::vector<std::string> args;
};
// The calls the library made into the stand-in services, oldest first.
std::vector<JavaCall> calls();
void clearCalls();

// Empties state, calls and injector: every service object starts afresh.
void reset();

// Calls a static Java method (usually one of the library's native exports),
// with text arguments converted to its parameter types, on this thread or on
// a new Java thread that is joined. Returns the result as text ("" for void);
// a Java exception becomes an error (and is cleared).
std::optional<std::string> callStatic(const std::string& className, const std::string& method,
                                      const std::vector<std::string>& args, bool onNewJavaThread,
                                      std::string* error = nullptr);

// Describes and clears a pending Java exception; empty when there is none.
std::string takeException(JNIEnv* env);

} // namespace javaside
