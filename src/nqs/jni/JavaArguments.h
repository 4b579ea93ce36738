// The argument array of one Java call made through the array forms of JNI
// (CallObjectMethodA and the like).
//
// Every slot is zeroed whole, byte by byte. A jvalue is a union, and
// `jvalue{}` sets only its first member, a one-byte boolean: the other bytes
// keep whatever the memory held (clang leaves them; GCC happens to clear
// them), so a slot later read as a reference would point anywhere. A slot
// that is never set therefore reads as null, 0 or false, whichever member
// Java takes from it.
//
// The strings made here are the call's own local references and are deleted
// when the object goes; nothing else in the array is.
#pragma once

#include <jni.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace NQS {
namespace jni {

// Builds `count` argument slots in raw storage (aligned for jvalue, with room
// for `count` of them), every byte zero, and returns the first slot.
jvalue* makeBlankArguments(void* storage, std::size_t count);

class JavaArguments {
public:
    // `count` blank slots and one spare, so the array handed over is never
    // null, even for a method without arguments.
    JavaArguments(JNIEnv* env, std::size_t count);
    // Deletes the strings setString made, and only those.
    ~JavaArguments();
    JavaArguments(const JavaArguments&) = delete;
    JavaArguments& operator=(const JavaArguments&) = delete;

    // Slot `index` (below count) becomes a new Java string owned by this
    // call; a null text leaves the slot null.
    void setString(std::size_t index, const char* text);

    // The slots, valid while this object lives.
    const jvalue* data() const { return m_slots; }
    std::size_t size() const { return m_count; }

private:
    // Calls of a few arguments (all the content manager's) use the object's
    // own storage, so a call allocates nothing.
    static constexpr std::size_t kInline = 4;

    JNIEnv* m_env;
    std::size_t m_count;
    jvalue m_inlineSlots[kInline];
    std::unique_ptr<jvalue[]> m_heapSlots; // when m_count + 1 > kInline
    jvalue* m_slots;                       // m_count + 1, never null
    // The local references this call owns, in the order they were made.
    jobject m_made[kInline] = {};
    std::size_t m_madeCount = 0;
    std::vector<jobject> m_madeBeyond;
};

} // namespace jni
} // namespace NQS
