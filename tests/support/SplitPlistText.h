// Property-list documents whose key or value text is split by CDATA sections
// or comments, each beside the same document written in one piece. Both
// property-list readers must read the two alike.
#pragma once

#include <string>

namespace splitplist {

struct Case {
    const char* what;
    const char* split; // one entry of a dict, its text interrupted
    const char* whole; // the same entry written in one piece
};

inline const Case kCases[] = {
    {"CDATA in the middle of a string", "<key>k</key><string>a<![CDATA[b]]>c</string>",
     "<key>k</key><string>abc</string>"},
    {"CDATA at the start of a string", "<key>k</key><string><![CDATA[a]]>bc</string>",
     "<key>k</key><string>abc</string>"},
    {"CDATA at the end of a string", "<key>k</key><string>ab<![CDATA[c]]></string>",
     "<key>k</key><string>abc</string>"},
    {"CDATA holding markup", "<key>k</key><string>a<![CDATA[<&>]]>b</string>",
     "<key>k</key><string>a&lt;&amp;&gt;b</string>"},
    {"several CDATA sections in a row", "<key>k</key><string><![CDATA[a]]><![CDATA[b]]><![CDATA[c]]></string>",
     "<key>k</key><string>abc</string>"},
    {"an empty CDATA section", "<key>k</key><string>a<![CDATA[]]>b</string>", "<key>k</key><string>ab</string>"},
    {"a comment in a string", "<key>k</key><string>a<!-- note -->b</string>", "<key>k</key><string>ab</string>"},
    {"a comment in an integer", "<key>k</key><integer>4<!-- note -->2</integer>", "<key>k</key><integer>42</integer>"},
    {"a comment in a real", "<key>k</key><real>0.<!-- note -->25</real>", "<key>k</key><real>0.25</real>"},
    {"a comment in a date", "<key>k</key><date>2020-01-02<!-- note -->T03:04:05Z</date>",
     "<key>k</key><date>2020-01-02T03:04:05Z</date>"},
    {"a comment in a data value", "<key>k</key><data>aGVs<!-- note -->bG8=</data>",
     "<key>k</key><data>aGVsbG8=</data>"},
    {"a comment in a key", "<key>a<!-- note -->b</key><string>v</string>", "<key>ab</key><string>v</string>"},
    {"CDATA in a key", "<key>a<![CDATA[b]]></key><string>v</string>", "<key>ab</key><string>v</string>"},
    {"a comment first in a key", "<key><!-- note -->ab</key><string>v</string>", "<key>ab</key><string>v</string>"},
};

// A whole document around one entry, with a plain entry after it so a split
// that ran on into the next element would show.
inline std::string document(const char* entry) {
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>") + entry +
           "<key>next</key><string>z</string></dict></plist>";
}

} // namespace splitplist
