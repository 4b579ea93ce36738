// The host's script: what a player and the phone do, one step a line.
//
//   # a comment; blank lines are ignored
//   advance 3h          # a verb and its words
//   consume "Milk Bottle"
//
// A step is a verb and its words; a word may be quoted ("a b") to hold spaces.
// The verbs are the entries of one table (`verbs()`, defined beside the
// session that runs them in Host.cpp): each entry holds the verb's words, its
// help text and its handler, so a verb is parsed, listed by `pet_host --help`
// and run from the same entry, and a new verb is one new entry.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Step {
    int line = 0; // 1-based line in the script file
    std::string verb;
    std::vector<std::string> args;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Runs the steps against the game (Host.cpp).
class Session;

// One verb of the script.
struct Verb {
    // What the handler reports: the step ran (a refusal the game makes, such
    // as a tool that cannot be bought, is still a step that ran), or the run
    // stops here with the error the handler wrote.
    enum class Outcome { ran, stop };

    enum Flags : unsigned {
        kNone = 0,
        kWhileInBackground = 1u << 0, // may run while the app is in the background
        kLastStep = 1u << 1,          // nothing may follow it in a script
        // Reads the game without acting on it: the frame settles before it
        // (so the steps' Java calls are listed first), not after.
        kReport = 1u << 2,
    };

    using ArgsCheck = std::string (*)(const std::vector<std::string>& args);
    using Handler = Outcome (*)(Session& session, const Step& step);

    // Every part is given; a verb without its handler does not compile.
    Verb(const char* name_, const char* arguments_, std::size_t minArgs_, std::size_t maxArgs_, const char* help_,
         unsigned flags_, ArgsCheck checkArgs_, Handler run_)
        : name(name_), arguments(arguments_), minArgs(minArgs_), maxArgs(maxArgs_), help(help_), flags(flags_),
          checkArgs(checkArgs_), run(run_) {}
    Verb(const char*, const char*, std::size_t, std::size_t, const char*, unsigned, ArgsCheck, std::nullptr_t) = delete;

    const char* name;
    const char* arguments; // as the help shows them, e.g. "<tool>"; "" for none
    std::size_t minArgs;
    std::size_t maxArgs;
    const char* help; // one line
    unsigned flags;
    // Checks the words when the script is read; the problem, or "" when they
    // are fine. May be null (the count of words is always checked).
    ArgsCheck checkArgs;
    // Runs the step; never null. The host settles the frame (the Java
    // threads' hand-off, the pool drain, the Java calls report) after it,
    // or before it for a report.
    Handler run;

    std::string usage() const; // "consume <tool>"
};

// Every verb the host understands, in the order the help lists them.
const std::vector<Verb>& verbs();
// The verb named so; null when there is none.
const Verb* findVerb(const std::string& name);
// The table as `pet_host --help` prints it, a verb a line.
std::string verbsHelp();

// Parses a whole script; the first bad line stops parsing with an error that
// names it.
bool parseScript(const std::string& text, std::vector<Step>* steps, ScriptError* error);

// "90s", "15m", "3h", "2d", "1h30m" -> seconds; nullopt when malformed.
std::optional<double> parseDuration(const std::string& text);

} // namespace host
