// What the game did, one event a line: readable text on standard output and,
// when asked, the same events as JSON lines for tools and tests.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace host {

// A JSON value written as text (already encoded); build with the helpers below.
using Json = std::string;
Json jsonString(const std::string& text);
Json jsonNumber(double value);
Json jsonBool(bool value);
Json jsonArray(const std::vector<Json>& items);
Json jsonObject(const std::vector<std::pair<std::string, Json>>& fields);

class Transcript {
public:
    explicit Transcript(std::FILE* text) : m_text(text) {}
    ~Transcript();
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Also write JSON lines to this file; false when it cannot be opened.
    bool openJson(const std::string& path);

    // The game clock shown with every event: seconds since the run started.
    void setElapsed(double seconds) { m_elapsed = seconds; }

    // One event: a kind ("step", "notification", "java", "reminder",
    // "status", "alert", "log", "error"), its readable line and its fields.
    void event(const std::string& kind, const std::string& line,
               const std::vector<std::pair<std::string, Json>>& fields = {});

private:
    std::FILE* m_text;
    std::FILE* m_json = nullptr;
    double m_elapsed = 0;
};

} // namespace host
