// Internal: base64 as property lists and particle files carry it.
#pragma once

#include <string>

namespace engine::base64 {

// Decodes text into bytes. White space is skipped and "=" padding may only
// end the text; any other character fails the decode (false, bytes empty).
bool decode(const std::string& text, std::string& bytes);

} // namespace engine::base64
