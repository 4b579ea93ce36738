/*
 * Reads XML property lists into Dictionary, Array and String objects and writes such trees back.
 * Files and text both pass through parseOwned() and convert(), which recurses through
 * convertDict() and convertArray(). Objects inside this path are owned by the caller, and the
 * entry points autorelease the finished root. One bad value makes the whole parse return null, not
 * a partial tree. Scalars all become strings, so toXml() writes numbers, booleans and data as
 * string elements and their original element kind is not kept.
 */
#include "engine/PropertyList.h"

#include "Base64.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/String.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <tinyxml2.h>

namespace engine {
namespace {

using tinyxml2::XMLElement;

// The whole text of a key or scalar element: every text piece joined in
// order. CDATA sections are text pieces too; comments between pieces are
// skipped, so "a<!-- note -->b" and "a<![CDATA[b]]>" both read "ab".
std::string textOf(const XMLElement* e) {
    const tinyxml2::XMLNode* first = e->FirstChild();
    // Most elements hold one piece: no joining needed.
    if (first && !first->NextSibling() && first->ToText()) return first->Value();
    std::string text;
    for (const tinyxml2::XMLNode* n = first; n; n = n->NextSibling())
        if (const tinyxml2::XMLText* piece = n->ToText()) text += piece->Value();
    return text;
}

std::string trimmed(std::string s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    // The tail is cut first because e counts from the original start. For " 42 ", b = 1 and e = 3,
    // which leaves "42"; blank text has b equal to e and ends up empty.
    s.erase(e);
    s.erase(0, b);
    return s;
}

std::size_t childElementCount(const XMLElement* e) {
    std::size_t count = 0;
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) ++count;
    return count;
}

// Converts one value element; returns an owned (not autoreleased) object or
// null after logging what was wrong.
Object* convert(const XMLElement* e);

// Children must alternate between a key and its value. Each failure releases the dictionary built
// so far, so the caller gets either a complete object or null.
Object* convertDict(const XMLElement* e) {
    auto* dict = new Dictionary;
    // Sized once from the tree (a key and a value per entry), rather than
    // grown and re-indexed entry by entry.
    dict->reserve(childElementCount(e) / 2);
    for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
        if (std::strcmp(k->Name(), "key") != 0) {
            Log::format("PropertyList: <%s> where a <key> was expected (line %d)", k->Name(), k->GetLineNum());
            dict->release();
            return nullptr;
        }
        const XMLElement* v = k->NextSiblingElement();
        if (!v) {
            Log::format("PropertyList: key '%s' has no value (line %d)", textOf(k).c_str(), k->GetLineNum());
            dict->release();
            return nullptr;
        }
        Object* value = convert(v);
        if (!value) {
            dict->release();
            return nullptr;
        }
        dict->setObject(value, textOf(k));
        // Gives up the reference that convert() returned; the dictionary is relied on to hold its
        // own.
        value->release();
        // Steps onto the value, so the loop's own advance lands on the next key.
        k = v;
    }
    return dict;
}

// Keeps the element order. As with dictionaries, a single child that fails discards the whole
// array.
Object* convertArray(const XMLElement* e) {
    auto* array = new Array;
    array->reserve(childElementCount(e));
    for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
        Object* value = convert(c);
        if (!value) {
            array->release();
            return nullptr;
        }
        array->addObject(value);
        value->release();
    }
    return array;
}

Object* convert(const XMLElement* e) {
    const char* name = e->Name();
    if (!std::strcmp(name, "dict")) return convertDict(e);
    if (!std::strcmp(name, "array")) return convertArray(e);
    // Strings and dates keep their whitespace as it stands, while numbers below are trimmed.
    // Neither dates nor numbers are checked for a valid form.
    if (!std::strcmp(name, "string") || !std::strcmp(name, "date")) return new String(textOf(e));
    if (!std::strcmp(name, "integer") || !std::strcmp(name, "real")) return new String(trimmed(textOf(e)));
    // Booleans become "1" and "0", so they read like integers afterwards.
    if (!std::strcmp(name, "true")) return new String("1");
    if (!std::strcmp(name, "false")) return new String("0");
    if (!std::strcmp(name, "data")) {
        std::string bytes;
        if (!base64::decode(textOf(e), bytes)) {
            Log::format("PropertyList: bad base64 in <data> (line %d)", e->GetLineNum());
            return nullptr;
        }
        // The decoded bytes go into an ordinary String, which may therefore hold something other
        // than text.
        return new String(bytes);
    }
    Log::format("PropertyList: unknown element <%s> (line %d)", name, e->GetLineNum());
    return nullptr;
}

Object* parseOwned(const std::string& xml, const std::string& what) {
    // Entities are decoded and whitespace inside text is preserved, so string values keep leading
    // spaces and line breaks. That is why convert() has to trim numbers itself.
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        Log::format("PropertyList: %s is not well-formed XML: %s", what.c_str(), doc.ErrorStr());
        return nullptr;
    }
    const XMLElement* root = doc.RootElement();
    // The plist wrapper is optional: a bare dict or array as the root is accepted too. Inside a
    // wrapper only the first child element is read.
    if (root && !std::strcmp(root->Name(), "plist")) root = root->FirstChildElement();
    if (!root) {
        Log::format("PropertyList: %s has no value", what.c_str());
        return nullptr;
    }
    return convert(root);
}

// The root's type is checked only after the whole tree is converted, and kind, article included,
// is used just for the log. A root of the wrong type is released here, before autorelease() is
// reached, so its reference is given up once.
template <class T> T* fromFile(const std::string& nameOrPath, const char* kind) {
    std::string text;
    if (!FileUtils::instance().readText(nameOrPath, text)) {
        Log::format("PropertyList: cannot read '%s'", nameOrPath.c_str());
        return nullptr;
    }
    Object* root = parseOwned(text, "'" + nameOrPath + "'");
    if (!root) return nullptr;
    auto* typed = dynamic_cast<T*>(root);
    if (!typed) {
        Log::format("PropertyList: the root of '%s' is not %s", nameOrPath.c_str(), kind);
        root->release();
        return nullptr;
    }
    typed->autorelease();
    return typed;
}

// Appends one element for the value to parent and recurses into containers. The document allocates
// the elements, so nothing is freed here.
void writeValue(tinyxml2::XMLDocument& doc, tinyxml2::XMLNode* parent, const Object* value) {
    if (auto* d = dynamic_cast<const Dictionary*>(value)) {
        XMLElement* e = doc.NewElement("dict");
        parent->InsertEndChild(e);
        for (const auto& [key, object] : d->entries()) {
            // Key and value are written as siblings, the alternating layout that convertDict()
            // reads.
            XMLElement* k = doc.NewElement("key");
            k->SetText(key.c_str());
            e->InsertEndChild(k);
            writeValue(doc, e, object);
        }
    } else if (auto* a = dynamic_cast<const Array*>(value)) {
        XMLElement* e = doc.NewElement("array");
        parent->InsertEndChild(e);
        for (const Object* o : *a) writeValue(doc, e, o);
    } else {
        // A null or unsupported value still gets an element. Leaving it out would strand a key
        // without its value or shift later array items.
        XMLElement* e = doc.NewElement("string");
        parent->InsertEndChild(e);
        if (auto* s = dynamic_cast<const String*>(value))
            e->SetText(s->getCString());
        else
            Log::write("PropertyList: a value that is not a dictionary, array or string was written as empty text");
    }
}

} // namespace

Dictionary* PropertyList::dictionaryFromFile(const std::string& nameOrPath) {
    return fromFile<Dictionary>(nameOrPath, "a dictionary");
}

Array* PropertyList::arrayFromFile(const std::string& nameOrPath) { return fromFile<Array>(nameOrPath, "an array"); }

// Unlike the file readers, this accepts any kind of root, a single string or number included.
Object* PropertyList::parse(const std::string& xml) {
    Object* root = parseOwned(xml, "the text");
    if (root) root->autorelease();
    return root;
}

std::string PropertyList::toXml(const Object* root) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    XMLElement* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    writeValue(doc, plist, root);
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return printer.CStr();
}

bool PropertyList::write(const Object* root, const std::string& path) {
    // Written beside the file and then moved over it, so a write that fails
    // half-way (a full disk, a crash) leaves the previous file whole.
    const std::string xml = toXml(root);
    const std::string temporary = path + ".tmp";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << xml;
    // Closing flushes the buffered bytes, so the test below also catches a write that fails only
    // at this point. It also ends the stream's hold on the file before the rename.
    out.close();
    if (!out || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        Log::format("PropertyList: cannot write '%s'", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
