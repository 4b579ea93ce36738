/*
 * Keeps recent log lines in memory and echoes them to standard error. The print form passes its
 * arguments to the vprint form, which formats them and passes the text to the write function,
 * where lines are stored. One mutex guards the sink, and it is not recursive, so no function here
 * may call another that locks while holding it.
 */
#include "android/log.h"
#include "android/log_sink.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace {

struct Sink {
    std::mutex mutex;
    std::deque<androidlog::Line> lines; // the most recent kKeptLines at most, oldest first
    bool echo = true;
};

Sink& sink() {
    static Sink* instance = new Sink; // never destroyed: logging may happen during exit
    return *instance;
}

// The priority is the index into the letters: ANDROID_LOG_INFO is 4 and gives 'I'.
char priorityLetter(int prio) {
    static const char letters[] = "??VDIWEFS";
    return prio >= 0 && prio <= ANDROID_LOG_SILENT ? letters[prio] : '?';
}

} // namespace

extern "C" int __android_log_write(int prio, const char* tag, const char* text) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Dropping the oldest line before adding keeps the count within kKeptLines.
    if (s.lines.size() >= androidlog::kKeptLines) s.lines.pop_front();
    s.lines.push_back({prio, tag ? tag : "", text ? text : ""});
    // Echoed under the lock, so lines from several threads keep the stored order. A newline is
    // added unless the text ends in one; testing *text first avoids indexing before an empty
    // string.
    if (s.echo) {
        std::fprintf(stderr, "%c/%s: %s%s", priorityLetter(prio), tag ? tag : "", text ? text : "",
                     text && *text && text[std::char_traits<char>::length(text) - 1] == '\n' ? "" : "\n");
    }
    return 1;
}

extern "C" int __android_log_vprint(int prio, const char* tag, const char* fmt, va_list ap) {
    va_list measure;
    va_copy(measure, ap);
    // Measures on a copy, because a va_list cannot be used again once vsnprintf has read it.
    int length = std::vsnprintf(nullptr, 0, fmt, measure);
    va_end(measure);
    if (length < 0) {
        return __android_log_write(prio, tag, fmt);
    }
    std::string text(static_cast<size_t>(length), '\0');
    // The extra 1 leaves room for the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, fmt, ap);
    return __android_log_write(prio, tag, text.c_str());
}

extern "C" int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int result = __android_log_vprint(prio, tag, fmt, ap);
    va_end(ap);
    return result;
}

namespace androidlog {

std::vector<Line> lines() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    return std::vector<Line>(s.lines.begin(), s.lines.end());
}

void clear() {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

void setEcho(bool echo) {
    Sink& s = sink();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

bool contains(const std::string& tag, const std::string& fragment) {
    // lines() takes the lock and returns a copy, so this must not lock as well. Only the kept
    // lines are searched.
    for (const Line& line : lines()) {
        if (line.tag == tag && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace androidlog
