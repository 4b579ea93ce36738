// UTF-8 to code points and back, for the text nodes. Malformed bytes
// decode as U+FFFD each, so no input is silently shortened.
#pragma once

#include <string>

namespace engine::utf8 {

std::u32string decode(const std::string& text);
std::string encode(const std::u32string& text);

} // namespace engine::utf8
