/*
 * Converts between UTF-8 bytes and code points, with lead bytes choosing the length in decode and
 * value ranges choosing it in encode.
 */
#include "Utf8.h"

namespace engine::utf8 {

std::u32string decode(const std::string& text) {
    std::u32string out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The lead byte's top bits give the number of bytes to follow: 110 one, 1110 two, 11110
        // three. Others, such as a stray continuation byte, give -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + std::size_t(k) >= n || (s[i + std::size_t(k)] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (s[i + std::size_t(k)] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips the lead byte alone, so E2 82 41 gives two U+FFFD and then keeps the A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

std::string encode(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            // U+00E9 becomes C3 A9: its top bits, 3, join 0xC0 and its low six, 0x29, join 0x80.
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace engine::utf8
