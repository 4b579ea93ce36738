/*
 * Decodes base64 by gathering six bits per character and emitting a byte whenever eight are
 * available.
 */
#include "Base64.h"

#include <cctype>

namespace engine::base64 {

bool decode(const std::string& text, std::string& bytes) {
    auto value = [](char ch) -> int {
        if (ch >= 'A' && ch <= 'Z') return ch - 'A';
        if (ch >= 'a' && ch <= 'z') return ch - 'a' + 26;
        if (ch >= '0' && ch <= '9') return ch - '0' + 52;
        if (ch == '+') return 62;
        if (ch == '/') return 63;
        return -1;
    };
    bytes.clear();
    unsigned buffer = 0;
    int bits = 0;
    bool padding = false;
    for (char ch : text) {
        if (std::isspace(static_cast<unsigned char>(ch))) continue;
        if (ch == '=') {
            padding = true;
            continue;
        }
        const int v = value(ch);
        if (v < 0 || padding) {
            bytes.clear();
            return false;
        }
        // Only the lowest "bits" bits still matter, so older ones may shift off the top. "TWE="
        // carries 18 bits: they give "M" and "a", and the last two are dropped.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return true;
}

} // namespace engine::base64
