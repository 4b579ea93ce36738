/*
 * Prepares the slots for one Java call and records each string reference made for them, so that
 * the destructor can delete them once the call is over.
 */
#include "nqs/jni/JavaArguments.h"

#include "core/log/qvAssert.h"
#include "nqs/jni/JniHelper.h"

#include <cstring>
#include <new>

namespace NQS {
namespace jni {

jvalue* makeBlankArguments(void* storage, std::size_t count) {
    auto* first = static_cast<jvalue*>(storage);
    for (std::size_t i = 0; i < count; ++i) {
        // Not `new (slot) jvalue{}`, which sets the union's first member
        // only. Zero bytes are a null reference, 0 and false.
        jvalue* slot = ::new (first + i) jvalue;
        std::memset(slot, 0, sizeof *slot);
    }
    return first;
}

JavaArguments::JavaArguments(JNIEnv* env, std::size_t count) : m_env(env), m_count(count) {
    // The spare slot counts: 3 arguments fill the 4 inline slots, while 4 arguments need 5 and go
    // to the heap.
    if (count + 1 > kInline) m_heapSlots.reset(new jvalue[count + 1]);
    m_slots = makeBlankArguments(m_heapSlots ? m_heapSlots.get() : m_inlineSlots, count + 1);
}

JavaArguments::~JavaArguments() {
    if (m_env == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_madeCount; ++i) {
        m_env->DeleteLocalRef(m_made[i]);
    }
    for (jobject made : m_madeBeyond) {
        m_env->DeleteLocalRef(made);
    }
}

void JavaArguments::setString(std::size_t index, const char* text) {
    NQS_ASSERT(index < m_count);
    jstring made = newString(m_env, text);
    m_slots[index].l = made;
    // A null slot owns nothing, so there is no reference to record.
    if (made == nullptr) {
        return;
    }
    // Setting an index twice records both strings, so the replaced one is deleted too.
    if (m_madeCount < kInline) {
        m_made[m_madeCount++] = made;
    } else {
        m_madeBeyond.push_back(made);
    }
}

} // namespace jni
} // namespace NQS
