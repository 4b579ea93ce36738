// What this machine's Android log stand-in adds for tests and the host: the
// lines written so far, and whether they are echoed to standard error.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace androidlog {

struct Line {
    int priority;
    std::string tag;
    std::string text;
};

// Lines kept for reading: a long run (the host, a fuzzer) writes without
// end, so only a recent window stays in memory; standard error gets all.
constexpr std::size_t kKeptLines = 10000;

// A copy of the lines written since the last clear, oldest first: all of
// them, or the most recent kKeptLines when more were written.
std::vector<Line> lines();
void clear();
// Echo to standard error (on by default; tests and the host may turn it off).
void setEcho(bool echo);
// True when some line's tag equals tag and its text contains fragment.
bool contains(const std::string& tag, const std::string& fragment);

} // namespace androidlog
