// The layout-file extension's properties dictionary: values the application
// loads once at start-up (its "properties.plist") for the dynamic custom
// properties of layout nodes to draw on.
#pragma once

namespace engine {

class Dictionary;

class LayoutProperties {
public:
    // Replaces the dictionary (retained; null clears it).
    static void setDictionary(Dictionary* properties);
    // Null until set; valid until the next setDictionary.
    static Dictionary* getDictionary();
};

} // namespace engine
