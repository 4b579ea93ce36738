// Builds a QVDictionary / QVArray tree from property-list events.
//
// Within a dict each entry is a "key" element followed by one value element:
// "string", "integer" and "real" keep their text as delivered (entities
// resolved, nothing trimmed or checked), "true"/"false" become "1"/"0",
// "dict" and "array" nest, "date" and "data" leave no entry. Attributes are
// ignored. A key or value split by comments or CDATA sections reads whole.
// Nothing is linked into a container once it has closed: a value outside
// every container and a container outside the root are ignored with a log
// line. A maker serves one read only.
#pragma once

#include "core/qvzorb/QVSAXParser.h"

#include <string>
#include <vector>

namespace qvzorb {

class QVArray;
class QVDictionary;
class QVObject;

enum QVSAXState {
    SAX_NONE = 0,
    SAX_KEY,
    SAX_DICT,
    SAX_INT,
    SAX_REAL,
    SAX_STRING,
    SAX_ARRAY,
};

enum QVSAXResult {
    SAX_RESULT_NONE = 0,
    SAX_RESULT_DICT,
    SAX_RESULT_ARRAY,
};

class QVDictMaker : public QVSAXDelegator {
public:
    QVDictMaker();
    ~QVDictMaker() override;

    // The root container, owned by the caller (count 1); null when the
    // document held none of the asked kind.
    QVDictionary* dictionaryWithContentsOfFile(const char* fileName);
    QVDictionary* dictionaryWithContentsOfFile(const char* data, unsigned int size);
    QVArray* arrayWithContentsOfFile(const char* fileName);

    void startElement(void* context, const char* name, const char** attributes) override;
    void endElement(void* context, const char* name) override;
    void textHandler(void* context, const char* text, int length) override;

private:
    QVDictionary* takeRootDictionary();
    void storeString(std::string&& text);
    void finishOpenDictionaries();
    void link(QVObject* object, QVSAXState parentState);

    QVSAXResult m_resultType = SAX_RESULT_NONE;
    QVArray* m_rootArray = nullptr;         // retained
    QVDictionary* m_rootDict = nullptr;     // retained
    QVDictionary* m_currentDict = nullptr;  // top of the dict stack; null while it is empty
    std::vector<QVDictionary*> m_dictStack; // each retained while on the stack
    std::string m_currentKey;
    bool m_keyTextBegun = false; // within a key element: a piece of its text has arrived
    std::string m_currentValue;
    QVSAXState m_state = SAX_NONE;
    QVArray* m_array = nullptr;         // top of the array stack; null while it is empty
    std::vector<QVArray*> m_arrayStack; // each retained while on the stack
    std::vector<QVSAXState> m_stateStack;
};

} // namespace qvzorb
