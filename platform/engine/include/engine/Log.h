// The engine's log line sink.
//
// Every line the engine writes goes to an in-memory list that tests read, and
// to a handler the host may install (to print it). The list keeps the most
// recent lines only (see kKeptLines), oldest first.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    static constexpr std::size_t kKeptLines = 2000;

    static void write(const std::string& line);
    static void format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    // Copy of the kept lines, oldest first.
    static std::vector<std::string> lines();
    // True when some kept line contains fragment.
    static bool contains(const std::string& fragment);
    static void clear();
    // Called with every line after it is kept; an empty handler removes it.
    static void setHandler(std::function<void(const std::string&)> handler);
};

} // namespace engine
