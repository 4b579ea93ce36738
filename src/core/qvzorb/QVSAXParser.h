// Event-stream reading of XML: the XML library parses the text, and a visitor
// replays the document to a delegator as start-element, text and end-element
// events in document order. Declarations, comments and DOCTYPE lines produce
// no events.
#pragma once

#include <tinyxml2.h>

namespace qvzorb {

class QVSAXDelegator {
public:
    virtual ~QVSAXDelegator() = default;
    // attributes: null-terminated list of alternating names and values.
    virtual void startElement(void* context, const char* name, const char** attributes) = 0;
    virtual void endElement(void* context, const char* name) = 0;
    // text is not terminated; length is in bytes.
    virtual void textHandler(void* context, const char* text, int length) = 0;
};

class QVSAXParser {
public:
    QVSAXParser();
    ~QVSAXParser();

    // Always succeeds; the system passes "UTF-8".
    bool init(const char* encoding);
    void setDelegator(QVSAXDelegator* delegator);
    // Parses size bytes (no terminator needed) and walks whatever the XML
    // library built, even from malformed text.
    bool parse(const char* xmlData, unsigned int dataLength);
    // False without parsing when the file cannot be read or is empty.
    bool parse(const char* path);

    static void startElement(void* context, const unsigned char* name, const unsigned char** attributes);
    static void endElement(void* context, const unsigned char* name);
    static void textHandler(void* context, const unsigned char* text, int length);

private:
    QVSAXDelegator* m_delegator = nullptr;
};

class XmlSaxHander : public tinyxml2::XMLVisitor {
public:
    XmlSaxHander() = default;
    void setSAXParser(QVSAXParser* parser) { m_parser = parser; }

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* firstAttribute) override;
    bool VisitExit(const tinyxml2::XMLElement& element) override;
    bool Visit(const tinyxml2::XMLText& text) override;
    bool Visit(const tinyxml2::XMLUnknown&) override { return true; }
    bool Visit(const tinyxml2::XMLDeclaration&) override { return true; }
    bool Visit(const tinyxml2::XMLComment&) override { return true; }

private:
    QVSAXParser* m_parser = nullptr;
};

} // namespace qvzorb
