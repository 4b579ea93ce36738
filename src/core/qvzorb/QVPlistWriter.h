#pragma once

#include <string>

namespace qvzorb {

class QVDictionary;

// Writes dict as an indented property list: every leaf as "string", arrays
// and dicts nested, dict entries in insertion order. True when the file was
// saved; on failure nothing else is written.
bool writePropertyList(QVDictionary* dict, const std::string& path);

} // namespace qvzorb
