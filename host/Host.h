// The host: plays the Android app's part on this machine. It starts a JVM
// with the stand-in Java side, has Java load the game library, serves the
// content folder as the app's assets, keeps the Java side's state (user data,
// key/value storage) and the clock in a state folder between runs, and runs a
// script of player and phone steps against the pet model, writing a
// transcript of what the game did.
#pragma once

#include "Script.h"
#include "Transcript.h"

#include <string>
#include <vector>

namespace host {

struct Options {
    std::string contentDir;    // served as the app's assets
    std::string scriptPath;    // default: <content>/scripts/first-day.txt
    std::string stateDir;      // default: ./state
    std::string jsonPath;      // also write the transcript as JSON lines here
    bool fresh = false;        // forget the saved state first
    bool allJavaCalls = false; // also list the storage reads in the text transcript
    bool echoLog = false;      // echo the Android log to standard error
    bool developer = false;    // the app bundles its developer menu (debug mode)
};

// Parses the command line; false with a message (or the usage) on error.
bool parseOptions(int argc, char** argv, Options* options, std::string* message);
std::string usage();

// Runs the whole session; the process's exit status.
int run(const Options& options);

} // namespace host
