#include "core/qvzorb/QVDictMaker.h"

#include "core/log/qvLog.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <cstring>

namespace qvzorb {

namespace {

// Ends the container on top of stack (dictionaries and arrays alike); the one
// below becomes current. A closed container belongs to its parent (or to
// nobody and dies here), so nothing is linked into it afterwards: with the
// stack empty there is no current container.
template <typename Container> void popContainer(std::vector<Container*>& stack, Container*& current, const char* kind) {
    if (!stack.empty()) {
        Container* popped = stack.back();
        stack.pop_back();
        // Only the stack held it: it is neither the root nor linked anywhere.
        if (popped->retainCount() == 1)
            qvLog(QvLogLevel::Warning, "QV", "Property list: a %s outside the root container is ignored", kind);
        popped->release();
    }
    current = stack.empty() ? nullptr : stack.back();
}

} // namespace

QVDictMaker::QVDictMaker() = default;

QVDictMaker::~QVDictMaker() {
    // Only a malformed document leaves containers on the stacks.
    for (QVDictionary* dictionary : m_tDictStack) dictionary->release();
    for (QVArray* array : m_tArrayStack) array->release();
    if (m_pRootDict) m_pRootDict->release();
    if (m_pRootArray) m_pRootArray->release();
}

QVDictionary* QVDictMaker::takeRootDictionary() {
    QVDictionary* root = m_pRootDict;
    m_pRootDict = nullptr;
    return root;
}

QVDictionary* QVDictMaker::dictionaryWithContentsOfFile(const char* fileName) {
    m_eResultType = SAX_RESULT_DICT;
    QVSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(fileName);
    return takeRootDictionary();
}

QVDictionary* QVDictMaker::dictionaryWithContentsOfFile(const char* data, unsigned int size) {
    m_eResultType = SAX_RESULT_DICT;
    QVSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(data, size);
    return takeRootDictionary();
}

QVArray* QVDictMaker::arrayWithContentsOfFile(const char* fileName) {
    m_eResultType = SAX_RESULT_ARRAY;
    QVSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(fileName);
    QVArray* root = m_pRootArray;
    m_pRootArray = nullptr;
    return root;
}

void QVDictMaker::link(QVObject* object, QVSAXState parentState) {
    if (parentState == SAX_ARRAY) {
        if (m_pArray) m_pArray->addObject(object);
    } else if (parentState == SAX_DICT) {
        if (m_pCurDict) m_pCurDict->setObject(object, m_sCurKey);
    }
}

void QVDictMaker::startElement(void*, const char* name, const char**) {
    const QVSAXState parentState = m_tStateStack.empty() ? SAX_NONE : m_tStateStack.back();
    if (std::strcmp(name, "dict") == 0) {
        auto* dictionary = new QVDictionary();
        if (m_eResultType == SAX_RESULT_DICT && !m_pRootDict) {
            m_pRootDict = dictionary;
            m_pRootDict->retain();
        }
        link(dictionary, parentState);
        m_pCurDict = dictionary;
        m_tStateStack.push_back(SAX_DICT);
        m_tDictStack.push_back(dictionary); // keeps the creation reference until popped
        m_tState = SAX_DICT;
    } else if (std::strcmp(name, "array") == 0) {
        auto* array = new QVArray();
        if (m_eResultType == SAX_RESULT_ARRAY && !m_pRootArray) {
            m_pRootArray = array;
            m_pRootArray->retain();
        }
        link(array, parentState);
        m_pArray = array;
        m_tStateStack.push_back(SAX_ARRAY);
        m_tArrayStack.push_back(array);
        m_tState = SAX_ARRAY;
    } else if (std::strcmp(name, "key") == 0) {
        m_tState = SAX_KEY;
        m_keyTextBegun = false;
    } else if (std::strcmp(name, "integer") == 0) {
        m_tState = SAX_INT;
    } else if (std::strcmp(name, "real") == 0) {
        m_tState = SAX_REAL;
    } else if (std::strcmp(name, "string") == 0) {
        m_tState = SAX_STRING;
    } else {
        m_tState = SAX_NONE;
    }
}

void QVDictMaker::endElement(void*, const char* name) {
    if (std::strcmp(name, "dict") == 0) {
        if (!m_tStateStack.empty()) m_tStateStack.pop_back();
        popContainer(m_tDictStack, m_pCurDict, "dict");
    } else if (std::strcmp(name, "array") == 0) {
        if (!m_tStateStack.empty()) m_tStateStack.pop_back();
        popContainer(m_tArrayStack, m_pArray, "array");
    } else if (std::strcmp(name, "true") == 0) {
        storeString("1");
    } else if (std::strcmp(name, "false") == 0) {
        storeString("0");
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
               std::strcmp(name, "real") == 0) {
        storeString(m_sCurValue.c_str());
        m_sCurValue.clear();
    }
    m_tState = SAX_NONE;
}

void QVDictMaker::storeString(const char* text) {
    // A value outside every container (before the first one opens or after
    // the root has closed) has nowhere to go.
    if (m_tStateStack.empty()) {
        qvLog(QvLogLevel::Warning, "QV", "Property list: a value outside every container is ignored");
        return;
    }
    auto* string = new QVString(text);
    link(string, m_tStateStack.back());
    string->release();
}

void QVDictMaker::textHandler(void*, const char* text, int length) {
    if (length <= 0) return;
    const std::string piece(text, static_cast<size_t>(length));
    switch (m_tState) {
    case SAX_KEY:
        // A key split by a comment or a CDATA section arrives in pieces: the
        // first replaces the current key, the rest join it. A key with no
        // text keeps the previous one.
        if (m_keyTextBegun) {
            m_sCurKey += piece;
        } else {
            m_sCurKey = piece;
            m_keyTextBegun = true;
        }
        break;
    case SAX_INT:
    case SAX_REAL:
    case SAX_STRING:
        m_sCurValue += piece;
        break;
    default:
        break;
    }
}

} // namespace qvzorb
