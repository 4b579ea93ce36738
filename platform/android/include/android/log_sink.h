// What this machine's Android log stand-in adds for tests and the host: the
// lines written so far, and whether they are echoed to standard error.
#pragma once

#include <string>
#include <vector>

namespace androidlog {

struct Line {
    int priority;
    std::string tag;
    std::string text;
};

// A copy of every line written since the last clear, oldest first.
std::vector<Line> lines();
void clear();
// Echo to standard error (on by default; tests and the host may turn it off).
void setEcho(bool echo);
// True when some line's tag equals tag and its text contains fragment.
bool contains(const std::string& tag, const std::string& fragment);

} // namespace androidlog
