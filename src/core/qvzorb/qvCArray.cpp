/*
 * Keeps growable arrays of pointers, each a small heap struct with a separately allocated block of
 * slots. Growth doubles the block and may move it, so the address of a slot must not be kept
 * across a call that adds. Object arrays reserve room before they write, while value arrays double
 * as soon as an append fills them, so a slot is already free for the next one. Removal closes the
 * gap inside the block and leaves the capacity as it is.
 */
#include "core/qvzorb/qvCArray.h"

#include "core/qvzorb/QVObject.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace qvzorb {

namespace {

// Capacity must not be 0, because calloc may then return null, which would be taken here for lack
// of memory.
template <typename T> T* allocateItems(unsigned int capacity) {
    void* block = std::calloc(capacity, sizeof(T));
    if (!block) throw std::bad_alloc();
    return static_cast<T*>(block);
}

// The block may move, so items is passed by reference and updated. Slots gained by growth hold
// indeterminate values, unlike the zeroed ones from allocateItems.
template <typename T> void reallocateItems(T*& items, unsigned int capacity) {
    void* block = std::realloc(items, sizeof(T) * capacity);
    if (!block) throw std::bad_alloc();
    items = static_cast<T*>(block);
}

} // namespace

// ---- object family -------------------------------------------------------

_qvArray* qvArrayNew(unsigned int capacity) {
    // Growth works by doubling, and 0 doubled stays 0, so a capacity of 0 would keep the loop in
    // qvArrayEnsureExtraCapacity from ending.
    if (capacity == 0) capacity = 1;
    auto* a = static_cast<_qvArray*>(std::malloc(sizeof(_qvArray)));
    if (!a) throw std::bad_alloc();
    a->num = 0;
    a->max = capacity;
    a->arr = allocateItems<QVObject*>(capacity);
    return a;
}

void qvArrayDoubleCapacity(_qvArray* a) {
    a->max *= 2;
    reallocateItems(a->arr, a->max);
}

// Doubles until num + extra fits: with max 4, num 3 and extra 6, the capacity goes 4, 8, 16.
void qvArrayEnsureExtraCapacity(_qvArray* a, unsigned int extra) {
    while (a->max < a->num + extra) qvArrayDoubleCapacity(a);
}

// Cuts the capacity to num, so 3 objects in 8 slots end with max 3 and the next resizing append
// must grow again. An empty array keeps one slot so that doubling still works.
void qvArrayShrink(_qvArray* a) {
    if (a->num >= a->max || (a->num == 0 && a->max == 1)) return;
    a->max = a->num == 0 ? 1 : a->num;
    reallocateItems(a->arr, a->max);
}

// Compares addresses, not contents, and gives the first match when an object is stored more than
// once.
unsigned int qvArrayGetIndexOfObject(_qvArray* a, QVObject* object) {
    for (unsigned int i = 0; i < a->num; ++i)
        if (a->arr[i] == object) return i;
    return QV_INVALID_INDEX;
}

bool qvArrayContainsObject(_qvArray* a, QVObject* object) {
    return qvArrayGetIndexOfObject(a, object) != QV_INVALID_INDEX;
}

// An object appended twice is retained twice, once for each slot, and each slot's removal gives
// back one of these.
void qvArrayAppendObject(_qvArray* a, QVObject* object) {
    object->retain();
    a->arr[a->num++] = object;
}

void qvArrayAppendObjectWithResize(_qvArray* a, QVObject* object) {
    qvArrayEnsureExtraCapacity(a, 1);
    qvArrayAppendObject(a, object);
}

// The count is read once, before the loop. Appending an array of 3 to itself therefore ends with 6
// entries instead of chasing its own growing num.
void qvArrayAppendArray(_qvArray* a, _qvArray* plusA) {
    const unsigned int n = plusA->num; // a and plusA may be the same array
    for (unsigned int i = 0; i < n; ++i) qvArrayAppendObject(a, plusA->arr[i]);
}

void qvArrayAppendArrayWithResize(_qvArray* a, _qvArray* plusA) {
    qvArrayEnsureExtraCapacity(a, plusA->num);
    qvArrayAppendArray(a, plusA);
}

// index may run from 0 to num, where num means append. With num 4 and index 1, the 3 pointers in
// slots 1 to 3 move to slots 2 to 4. Room is made first because growing may move the block whose
// addresses memmove gets.
void qvArrayInsertObjectAtIndex(_qvArray* a, QVObject* object, unsigned int index) {
    qvArrayEnsureExtraCapacity(a, 1);
    const unsigned int remaining = a->num - index;
    if (remaining > 0) std::memmove(&a->arr[index + 1], &a->arr[index], sizeof(QVObject*) * remaining);
    object->retain();
    a->arr[index] = object;
    ++a->num;
}

// Both objects stay in the array, so no retain or release is needed.
void qvArraySwapObjectsAtIndexes(_qvArray* a, unsigned int index1, unsigned int index2) {
    QVObject* object = a->arr[index1];
    a->arr[index1] = a->arr[index2];
    a->arr[index2] = object;
}

// Empties from the end, lowering num before each release, so a destructor that looks at the array
// no longer finds its object there.
void qvArrayRemoveAllObjects(_qvArray* a) {
    while (a->num > 0) a->arr[--a->num]->release();
}

// A null pointer is accepted and left alone. The objects go first, since the block being freed
// holds the only pointers used to release them.
void qvArrayFree(_qvArray*& a) {
    if (!a) return;
    qvArrayRemoveAllObjects(a);
    std::free(a->arr);
    std::free(a);
    a = nullptr;
}

// index must be below num. With num 5 and index 1, num becomes 4 and the 3 pointers after the gap
// move down one slot. When releaseObj is false the array's reference is not dropped, and the
// caller has to account for it.
void qvArrayRemoveObjectAtIndex(_qvArray* a, unsigned int index, bool releaseObj) {
    QVObject* object = a->arr[index];
    --a->num;
    const unsigned int remaining = a->num - index;
    if (remaining > 0) std::memmove(&a->arr[index], &a->arr[index + 1], sizeof(QVObject*) * remaining);
    // Released after the slot is closed, so a destructor that looks at the
    // array sees it consistent.
    if (releaseObj) object->release();
}

// Fills the gap with the last object instead of shifting, so the cost is constant but the order
// changes: removing index 1 from A, B, C, D leaves A, D, C.
void qvArrayFastRemoveObjectAtIndex(_qvArray* a, unsigned int index) {
    QVObject* object = a->arr[index];
    const unsigned int last = --a->num;
    a->arr[index] = a->arr[last];
    object->release();
}

void qvArrayFastRemoveObject(_qvArray* a, QVObject* object) {
    const unsigned int index = qvArrayGetIndexOfObject(a, object);
    if (index != QV_INVALID_INDEX) qvArrayFastRemoveObjectAtIndex(a, index);
}

void qvArrayRemoveObject(_qvArray* a, QVObject* object, bool releaseObj) {
    const unsigned int index = qvArrayGetIndexOfObject(a, object);
    if (index != QV_INVALID_INDEX) qvArrayRemoveObjectAtIndex(a, index, releaseObj);
}

// Takes out one occurrence for each entry of minusA: X, X, Y minus X leaves X, Y.
void qvArrayRemoveArray(_qvArray* a, _qvArray* minusA) {
    for (unsigned int i = 0; i < minusA->num; ++i) qvArrayRemoveObject(a, minusA->arr[i], true);
}

// Takes out every occurrence, so X, X, Y minus X leaves Y. Survivors are packed to the front in
// their old order; kept never passes i, so no unread slot is overwritten.
void qvArrayFullRemoveArray(_qvArray* a, _qvArray* minusA) {
    unsigned int kept = 0;
    for (unsigned int i = 0; i < a->num; ++i) {
        QVObject* object = a->arr[i];
        if (qvArrayContainsObject(minusA, object))
            object->release();
        else
            a->arr[kept++] = object;
    }
    a->num = kept;
}

// ---- value family --------------------------------------------------------

_qvTArray* qvTArrayNew(unsigned int capacity) {
    if (capacity == 0) capacity = 1;
    auto* a = static_cast<_qvTArray*>(std::malloc(sizeof(_qvTArray)));
    if (!a) throw std::bad_alloc();
    a->num = 0;
    a->max = capacity;
    a->arr = allocateItems<void*>(capacity);
    return a;
}

void qvTArrayDoubleCapacity(_qvTArray* a) {
    a->max *= 2;
    reallocateItems(a->arr, a->max);
}

void qvTArrayEnsureExtraCapacity(_qvTArray* a, unsigned int extra) {
    while (a->max < a->num + extra) qvTArrayDoubleCapacity(a);
}

unsigned int qvTArrayGetIndexOfValue(_qvTArray* a, void* value) {
    for (unsigned int i = 0; i < a->num; ++i)
        if (a->arr[i] == value) return i;
    return QV_INVALID_INDEX;
}

bool qvTArrayContainsValue(_qvTArray* a, void* value) { return qvTArrayGetIndexOfValue(a, value) != QV_INVALID_INDEX; }

// Doubles one step early, when the new value would fill the block: with max 4 and num 3 it grows
// to 8. This keeps num below max, which qvTArrayAppendValue depends on.
void qvTArrayInsertValueAtIndex(_qvTArray* a, void* value, unsigned int index) {
    if (a->num + 1 >= a->max) qvTArrayDoubleCapacity(a);
    const unsigned int remaining = a->num - index;
    if (remaining > 0) std::memmove(&a->arr[index + 1], &a->arr[index], sizeof(void*) * remaining);
    a->arr[index] = value;
    ++a->num;
}

// Writes before it checks, so a free slot must exist on entry. Doubling when the block becomes
// full provides that slot for the next call.
void qvTArrayAppendValue(_qvTArray* a, void* value) {
    a->arr[a->num++] = value;
    if (a->num >= a->max) qvTArrayDoubleCapacity(a);
}

void qvTArrayAppendValueWithResize(_qvTArray* a, void* value) {
    qvTArrayEnsureExtraCapacity(a, 1);
    qvTArrayAppendValue(a, value);
}

void qvTArrayAppendArray(_qvTArray* a, _qvTArray* plusA) {
    const unsigned int n = plusA->num;
    for (unsigned int i = 0; i < n; ++i) qvTArrayAppendValue(a, plusA->arr[i]);
}

void qvTArrayAppendArrayWithResize(_qvTArray* a, _qvTArray* plusA) {
    // The extra slot is the spare that qvTArrayAppendValue keeps, so the copying loop does not
    // have to grow the block again.
    qvTArrayEnsureExtraCapacity(a, plusA->num + 1);
    qvTArrayAppendArray(a, plusA);
}

void qvTArrayRemoveAllValues(_qvTArray* a) { a->num = 0; }

// Frees only the struct and its slots; whatever the stored pointers refer to is left untouched.
void qvTArrayFree(_qvTArray*& a) {
    if (!a) return;
    std::free(a->arr);
    std::free(a);
    a = nullptr;
}

void qvTArrayRemoveValueAtIndex(_qvTArray* a, unsigned int index) {
    --a->num;
    const unsigned int remaining = a->num - index;
    if (remaining > 0) std::memmove(&a->arr[index], &a->arr[index + 1], sizeof(void*) * remaining);
}

// num drops before the read, so the last value lands in the gap and the order is not kept.
void qvTArrayFastRemoveValueAtIndex(_qvTArray* a, unsigned int index) { a->arr[index] = a->arr[--a->num]; }

void qvTArrayRemoveValue(_qvTArray* a, void* value) {
    const unsigned int index = qvTArrayGetIndexOfValue(a, value);
    if (index != QV_INVALID_INDEX) qvTArrayRemoveValueAtIndex(a, index);
}

void qvTArrayRemoveArray(_qvTArray* a, _qvTArray* minusA) {
    for (unsigned int i = 0; i < minusA->num; ++i) qvTArrayRemoveValue(a, minusA->arr[i]);
}

// Removes all occurrences in one pass, whereas qvTArrayRemoveArray takes out one for each entry of
// minusA.
void qvTArrayFullRemoveArray(_qvTArray* a, _qvTArray* minusA) {
    unsigned int kept = 0;
    for (unsigned int i = 0; i < a->num; ++i)
        if (!qvTArrayContainsValue(minusA, a->arr[i])) a->arr[kept++] = a->arr[i];
    a->num = kept;
}

} // namespace qvzorb
