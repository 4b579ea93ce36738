#include "core/qvzorb/QVDictMaker.h"

#include "core/log/qvLog.h"
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <cstring>
#include <type_traits>
#include <utility>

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
        if constexpr (std::is_same_v<Container, QVDictionary>) popped->finishBuilding();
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
    for (QVDictionary* dictionary : m_dictStack) dictionary->release();
    for (QVArray* array : m_arrayStack) array->release();
    if (m_rootDict) m_rootDict->release();
    if (m_rootArray) m_rootArray->release();
}

void QVDictMaker::finishOpenDictionaries() {
    // The event stream closes what it opens; should a document leave a
    // dictionary open, it is still made whole before anyone reads it.
    for (QVDictionary* dictionary : m_dictStack) dictionary->finishBuilding();
}

QVDictionary* QVDictMaker::takeRootDictionary() {
    finishOpenDictionaries();
    QVDictionary* root = m_rootDict;
    m_rootDict = nullptr;
    return root;
}

QVDictionary* QVDictMaker::dictionaryWithContentsOfFile(const char* fileName) {
    m_resultType = SAX_RESULT_DICT;
    QVSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(fileName);
    return takeRootDictionary();
}

QVDictionary* QVDictMaker::dictionaryWithContentsOfFile(const char* data, unsigned int size) {
    m_resultType = SAX_RESULT_DICT;
    QVSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(data, size);
    return takeRootDictionary();
}

QVArray* QVDictMaker::arrayWithContentsOfFile(const char* fileName) {
    m_resultType = SAX_RESULT_ARRAY;
    QVSAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    parser.parse(fileName);
    finishOpenDictionaries();
    QVArray* root = m_rootArray;
    m_rootArray = nullptr;
    return root;
}

void QVDictMaker::link(QVObject* object, QVSAXState parentState) {
    if (parentState == SAX_ARRAY) {
        if (m_array) m_array->addObject(object);
    } else if (parentState == SAX_DICT) {
        // Indexed and rid of repeated keys once, when the dictionary closes.
        if (m_currentDict) m_currentDict->appendForBuilding(object, m_currentKey);
    }
}

void QVDictMaker::startElement(void*, const char* name, const char**) {
    const QVSAXState parentState = m_stateStack.empty() ? SAX_NONE : m_stateStack.back();
    if (std::strcmp(name, "dict") == 0) {
        auto* dictionary = new QVDictionary();
        if (m_resultType == SAX_RESULT_DICT && !m_rootDict) {
            m_rootDict = dictionary;
            m_rootDict->retain();
        }
        link(dictionary, parentState);
        m_currentDict = dictionary;
        m_stateStack.push_back(SAX_DICT);
        m_dictStack.push_back(dictionary); // keeps the creation reference until popped
        m_state = SAX_DICT;
    } else if (std::strcmp(name, "array") == 0) {
        auto* array = new QVArray();
        if (m_resultType == SAX_RESULT_ARRAY && !m_rootArray) {
            m_rootArray = array;
            m_rootArray->retain();
        }
        link(array, parentState);
        m_array = array;
        m_stateStack.push_back(SAX_ARRAY);
        m_arrayStack.push_back(array);
        m_state = SAX_ARRAY;
    } else if (std::strcmp(name, "key") == 0) {
        m_state = SAX_KEY;
        m_keyTextBegun = false;
    } else if (std::strcmp(name, "integer") == 0) {
        m_state = SAX_INT;
    } else if (std::strcmp(name, "real") == 0) {
        m_state = SAX_REAL;
    } else if (std::strcmp(name, "string") == 0) {
        m_state = SAX_STRING;
    } else {
        m_state = SAX_NONE;
    }
}

void QVDictMaker::endElement(void*, const char* name) {
    if (std::strcmp(name, "dict") == 0) {
        if (!m_stateStack.empty()) m_stateStack.pop_back();
        popContainer(m_dictStack, m_currentDict, "dict");
    } else if (std::strcmp(name, "array") == 0) {
        if (!m_stateStack.empty()) m_stateStack.pop_back();
        popContainer(m_arrayStack, m_array, "array");
    } else if (std::strcmp(name, "true") == 0) {
        storeString("1");
    } else if (std::strcmp(name, "false") == 0) {
        storeString("0");
    } else if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 ||
               std::strcmp(name, "real") == 0) {
        // The text ends at a zero byte, as it always has; the gathered text
        // moves into the value rather than being copied again.
        m_currentValue.resize(std::strlen(m_currentValue.c_str()));
        storeString(std::move(m_currentValue));
        m_currentValue.clear();
    }
    m_state = SAX_NONE;
}

void QVDictMaker::storeString(std::string&& text) {
    // A value outside every container (before the first one opens or after
    // the root has closed) has nowhere to go.
    if (m_stateStack.empty()) {
        qvLog(QvLogLevel::Warning, "QV", "Property list: a value outside every container is ignored");
        return;
    }
    auto* string = new QVString(std::move(text));
    link(string, m_stateStack.back());
    string->release();
}

void QVDictMaker::textHandler(void*, const char* text, int length) {
    if (length <= 0) return;
    const auto size = static_cast<size_t>(length);
    switch (m_state) {
    case SAX_KEY:
        // A key split by a comment or a CDATA section arrives in pieces: the
        // first replaces the current key, the rest join it. A key with no
        // text keeps the previous one.
        if (m_keyTextBegun) {
            m_currentKey.append(text, size);
        } else {
            m_currentKey.assign(text, size);
            m_keyTextBegun = true;
        }
        break;
    case SAX_INT:
    case SAX_REAL:
    case SAX_STRING:
        m_currentValue.append(text, size);
        break;
    default:
        break;
    }
}

} // namespace qvzorb
