// CSV text: the first byte chooses the delimiter; the rest is parsed as a
// file and line by line.
#include "FuzzSupport.h"

#include "core/utils/CsvParser.h"

#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char delimiter = static_cast<char>(data[0]);
    const std::string path = fuzzsupport::writeScratch("input.csv", data + 1, size - 1);
    qvUtils::CCsvParser parser;
    std::vector<std::vector<std::string>> rows;
    parser.parse(path, rows, delimiter);
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::vector<std::string> fields;
    for (std::string line; std::getline(lines, line);) parser.csvLinePopulate(fields, line, delimiter);
    return 0;
}
