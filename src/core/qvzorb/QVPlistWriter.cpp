#include "core/qvzorb/QVPlistWriter.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <tinyxml2.h>

namespace qvzorb {

namespace {

const char* const kDocType = "!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                             "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"";

tinyxml2::XMLElement* elementFor(tinyxml2::XMLDocument& document, QVObject* object);

tinyxml2::XMLElement* elementForDictionary(tinyxml2::XMLDocument& document, QVDictionary* dictionary) {
    tinyxml2::XMLElement* element = document.NewElement("dict");
    for (const QVDictElement& entry : dictionary->elements()) {
        tinyxml2::XMLElement* key = document.NewElement("key");
        const std::string keyText =
            dictionary->keyType() == QVDictionary::kQVDictInt ? std::to_string(entry.getIntKey()) : entry.getStrKey();
        key->SetText(keyText.c_str());
        element->InsertEndChild(key);
        if (tinyxml2::XMLElement* value = elementFor(document, entry.getObject())) element->InsertEndChild(value);
    }
    return element;
}

tinyxml2::XMLElement* elementFor(tinyxml2::XMLDocument& document, QVObject* object) {
    if (auto* string = dynamic_cast<QVString*>(object)) {
        tinyxml2::XMLElement* element = document.NewElement("string");
        const std::string& text = string->getString();
        if (!text.empty() && text.find_first_not_of(" \t\r\n") == std::string::npos) {
            // The XML library drops a text of white space alone between tags;
            // as a CDATA section it survives the round trip.
            tinyxml2::XMLText* node = document.NewText(text.c_str());
            node->SetCData(true);
            element->InsertEndChild(node);
        } else {
            element->SetText(text.c_str());
        }
        return element;
    }
    if (auto* array = dynamic_cast<QVArray*>(object)) {
        tinyxml2::XMLElement* element = document.NewElement("array");
        for (unsigned int i = 0; i < array->count(); ++i)
            if (tinyxml2::XMLElement* member = elementFor(document, array->objectAtIndex(i)))
                element->InsertEndChild(member);
        return element;
    }
    if (auto* dictionary = dynamic_cast<QVDictionary*>(object)) return elementForDictionary(document, dictionary);
    return nullptr;
}

} // namespace

bool writePropertyList(QVDictionary* dict, const std::string& path) {
    if (!dict || path.empty()) return false;
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    document.InsertEndChild(document.NewElement(kDocType));
    tinyxml2::XMLElement* plist = document.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    plist->InsertEndChild(elementForDictionary(document, dict));
    document.InsertEndChild(plist);
    return document.SaveFile(path.c_str(), false) == tinyxml2::XML_SUCCESS;
}

} // namespace qvzorb
