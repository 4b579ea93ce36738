// Reading and writing XML property lists.
//
// A read turns <dict> into Dictionary (keys in file order; a repeated key
// keeps its first place and its last value), <array> into Array, and every
// scalar into String: <string> and <date> as written (entities decoded),
// <integer> and <real> as their trimmed text, <true/> and <false/> as "1" and
// "0", <data> as its base64-decoded bytes. Anything else (an unknown element,
// a <key> without a value, bad base64, malformed XML) fails the whole read
// with a log line: nothing is silently dropped. Results are autoreleased.
#pragma once

#include <string>

namespace engine {

class Array;
class Dictionary;
class Object;

class PropertyList {
public:
    // name is resolved with FileUtils; null when missing, malformed or when
    // the root is of the other kind.
    static Dictionary* dictionaryFromFile(const std::string& nameOrPath);
    static Array* arrayFromFile(const std::string& nameOrPath);
    // The root value of a property-list document held in memory; null on
    // failure.
    static Object* parse(const std::string& xml);

    // Writes a document with the given root (Dictionary, Array or String;
    // other objects are written as strings of nothing and logged). Returns
    // false, with a log line, when the file cannot be written; the document
    // goes to path + ".tmp" first and then replaces the file, so a failed
    // write leaves the previous file as it was.
    static bool write(const Object* root, const std::string& path);
    static std::string toXml(const Object* root);
};

} // namespace engine
