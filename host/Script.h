// The host's script: what a player and the phone do, one step a line.
//
//   # a comment; blank lines are ignored
//   advance 3h          # let time pass: <n>s, <n>m, <n>h, <n>d, combined as 1h30m
//   background          # the app goes to the background
//   foreground          # ... and comes back
//   terminate           # the system ends the app (the last step; the next run relaunches)
//   consume <tool>      # drag a tool onto the pet
//   buy <tool>
//   click               # tap the pet (click for coins)
//   apply-influences    # land every flying reward
//   status              # print needs, XP, level, coins and tool counts
//
// A step is a verb and its words; a word may be quoted ("a b") to hold spaces.
// Later steps (touches by node name or point, drags, the back key, reminder
// taps, screenshots) are new verbs in the same form.
#pragma once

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

// Parses a whole script; the first bad line stops parsing with an error that
// names it.
bool parseScript(const std::string& text, std::vector<Step>* steps, ScriptError* error);

// "90s", "15m", "3h", "2d", "1h30m" -> seconds; nullopt when malformed.
std::optional<double> parseDuration(const std::string& text);

} // namespace host
