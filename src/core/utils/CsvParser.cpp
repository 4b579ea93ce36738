/*
 * Turns a delimited text file into rows, reading it line by line and splitting each line with a
 * one-pass scan that remembers whether it is inside quotes.
 */
#include "core/utils/CsvParser.h"

#include "core/log/qvLog.h"

#include <fstream>

namespace qvUtils {

void CCsvParser::parse(const std::string& path, std::vector<std::vector<std::string>>& rows, char delimiter) {
    // Binary mode can leave a '\r' at the end of a line, which csvLinePopulate treats as the end
    // of the row.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        qvLog(QvLogLevel::Error, "QV", "File %s not found", path.c_str());
        return;
    }
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        csvLinePopulate(fields, line, delimiter);
        rows.push_back(std::move(fields));
    }
}

// For example, a,"b ""c"", d",e gives three fields: a, then b "c", d, then e.
void CCsvParser::csvLinePopulate(std::vector<std::string>& fields, const std::string& line, char delimiter) {
    fields.clear();
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\0') break;
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only while the field is still empty; in 5"x it is ordinary
        // text.
        if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == delimiter) {
            fields.push_back(field);
            field.clear();
        } else if (c == '\r' || c == '\n') {
            break;
        } else {
            field += c;
        }
    }
    fields.push_back(field);
}

} // namespace qvUtils
