#pragma once

#include <string>
#include <vector>

namespace qvUtils {

// Rows of delimiter-separated fields. A field that starts with a double quote
// is quoted: inside it the delimiter and line ends are text and a doubled
// quote is one quote.
class CCsvParser {
public:
    virtual ~CCsvParser() = default;

    // Appends one row per non-empty line of the file; a file that cannot be
    // opened is logged ("File %s not found") and adds nothing.
    void parse(const std::string& path, std::vector<std::vector<std::string>>& rows, char delimiter = ',');
    // Replaces fields with the fields of one line (the last one even when empty).
    void csvLinePopulate(std::vector<std::string>& fields, const std::string& line, char delimiter = ',');
};

} // namespace qvUtils
