/*
 * Keeps the latest log lines in memory and passes new ones to an optional handler. format builds
 * its text and ends in write, which stores the line, drops the oldest beyond kKeptLines and then
 * calls the handler.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>

namespace engine {
namespace {

struct LogState {
    std::deque<std::string> lines;
    std::function<void(const std::string&)> handler;
};

LogState& state() {
    static auto* s = new LogState; // outlives static destructors that log
    return *s;
}

} // namespace

void Log::write(const std::string& line) {
    LogState& s = state();
    s.lines.push_back(line);
    while (s.lines.size() > kKeptLines) s.lines.pop_front();
    if (s.handler) s.handler(line);
}

void Log::format(const char* fmt, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    if (n < 0) return;
    // n leaves out the terminating zero, so 1023 characters still fit and 1024 take the longer
    // path with a 1025-byte string.
    if (static_cast<std::size_t>(n) < sizeof buffer) {
        write(buffer);
        return;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    // The first vsnprintf used up args, so the list has to be started again.
    va_start(args, fmt);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    va_end(args);
    big.resize(static_cast<std::size_t>(n));
    write(big);
}

std::vector<std::string> Log::lines() {
    const auto& l = state().lines;
    return {l.begin(), l.end()};
}

bool Log::contains(const std::string& fragment) {
    for (const auto& line : state().lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }

void Log::setHandler(std::function<void(const std::string&)> handler) { state().handler = std::move(handler); }

} // namespace engine
