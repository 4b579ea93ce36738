#include "core/qvzorb/QVSAXParser.h"

#include "core/qvzorb/QVFileUtils.h"

#include <cstring>
#include <vector>

namespace qvzorb {

QVSAXParser::QVSAXParser() = default;

QVSAXParser::~QVSAXParser() = default;

bool QVSAXParser::init(const char*) { return true; }

void QVSAXParser::setDelegator(QVSAXDelegator* delegator) { m_delegator = delegator; }

bool QVSAXParser::parse(const char* xmlData, unsigned int dataLength) {
    if (!xmlData || dataLength == 0) return false;
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    document.Parse(xmlData, dataLength);
    XmlSaxHander handler;
    handler.setSAXParser(this);
    document.Accept(&handler);
    return true;
}

bool QVSAXParser::parse(const char* path) {
    unsigned long size = 0;
    unsigned char* buffer = QVFileUtils::sharedFileUtils()->getFileData(path, "rt", &size);
    if (!buffer) return false;
    bool parsed = false;
    if (size > 0) parsed = parse(reinterpret_cast<const char*>(buffer), static_cast<unsigned int>(size));
    delete[] buffer;
    return parsed;
}

void QVSAXParser::startElement(void* context, const unsigned char* name, const unsigned char** attributes) {
    static_cast<QVSAXParser*>(context)->m_delegator->startElement(context, reinterpret_cast<const char*>(name),
                                                                  reinterpret_cast<const char**>(attributes));
}

void QVSAXParser::endElement(void* context, const unsigned char* name) {
    static_cast<QVSAXParser*>(context)->m_delegator->endElement(context, reinterpret_cast<const char*>(name));
}

void QVSAXParser::textHandler(void* context, const unsigned char* text, int length) {
    static_cast<QVSAXParser*>(context)->m_delegator->textHandler(context, reinterpret_cast<const char*>(text), length);
}

bool XmlSaxHander::VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* firstAttribute) {
    // Property lists carry an attribute or two at most: those fit the list
    // on the stack, and only an element with many goes to the heap.
    constexpr std::size_t kInPlace = 16;
    const char* inPlace[kInPlace + 1];
    std::vector<const char*> many;
    const char** attributes = inPlace;
    std::size_t used = 0;
    for (const tinyxml2::XMLAttribute* attribute = firstAttribute; attribute; attribute = attribute->Next()) {
        if (used + 2 > kInPlace && attributes == inPlace) {
            many.assign(inPlace, inPlace + used);
            attributes = nullptr;
        }
        if (attributes) {
            attributes[used++] = attribute->Name();
            attributes[used++] = attribute->Value();
        } else {
            many.push_back(attribute->Name());
            many.push_back(attribute->Value());
        }
    }
    if (attributes) {
        attributes[used] = nullptr;
    } else {
        many.push_back(nullptr);
        attributes = many.data();
    }
    QVSAXParser::startElement(m_parser, reinterpret_cast<const unsigned char*>(element.Value()),
                              reinterpret_cast<const unsigned char**>(attributes));
    return true;
}

bool XmlSaxHander::VisitExit(const tinyxml2::XMLElement& element) {
    QVSAXParser::endElement(m_parser, reinterpret_cast<const unsigned char*>(element.Value()));
    return true;
}

bool XmlSaxHander::Visit(const tinyxml2::XMLText& text) {
    const char* value = text.Value();
    QVSAXParser::textHandler(m_parser, reinterpret_cast<const unsigned char*>(value),
                             static_cast<int>(std::strlen(value)));
    return true;
}

} // namespace qvzorb
