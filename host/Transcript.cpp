/*
 * Encodes values as JSON text and writes each event to a text stream and, once openJson has
 * succeeded, to a file of JSON lines. The helpers return finished JSON, so arrays and objects only
 * join their items; a raw string passed as an item would come out unquoted. Events carry the time
 * last given to setElapsed.
 */
#include "Transcript.h"

#include <cmath>

namespace host {

Json jsonString(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, are not taken for control characters
    // below 0x20 and pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// JSON has no NaN or infinity, so these become null.
Json jsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char text[32];
    // Whole numbers keep all their digits: 1234567 stays so, where %.6g would give 1.23457e+06.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, "%.6g", value);
    }
    return text;
}

Json jsonBool(bool value) { return value ? "true" : "false"; }

Json jsonArray(const std::vector<Json>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        out += (i ? "," : "") + items[i];
    }
    return out + "]";
}

Json jsonObject(const std::vector<std::pair<std::string, Json>>& fields) {
    std::string out = "{";
    for (size_t i = 0; i < fields.size(); ++i) {
        out += (i ? "," : "") + jsonString(fields[i].first) + ":" + fields[i].second;
    }
    return out + "}";
}

// Closes only the file opened here; the text stream stays open for its owner.
Transcript::~Transcript() {
    if (m_json) {
        std::fclose(m_json);
    }
}

bool Transcript::openJson(const std::string& path) {
    m_json = std::fopen(path.c_str(), "w");
    return m_json != nullptr;
}

void Transcript::event(const std::string& kind, const std::string& line,
                       const std::vector<std::pair<std::string, Json>>& fields) {
    // Drops the fraction: 3725.9 becomes 3725 and prints as 1:02:05. Hours do not wrap into days.
    long whole = static_cast<long>(m_elapsed);
    std::fprintf(m_text, "[%3ld:%02ld:%02ld] %-12s %s\n", whole / 3600, whole / 60 % 60, whole % 60, kind.c_str(),
                 line.c_str());
    std::fflush(m_text);
    if (m_json) {
        std::vector<std::pair<std::string, Json>> all{{"t", jsonNumber(m_elapsed)}, {"kind", jsonString(kind)}};
        all.insert(all.end(), fields.begin(), fields.end());
        std::fprintf(m_json, "%s\n", jsonObject(all).c_str());
        // Flushed per event, so a reader sees it at once and a crash later does not lose it.
        std::fflush(m_json);
    }
}

} // namespace host
