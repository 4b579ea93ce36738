// Growable C arrays beneath QVArray. The object family retains what it stores
// and releases what it gives up; the value family (_qvTArray) stores plain
// pointers and counts nothing.
#pragma once

#include <climits>

namespace qvzorb {

class QVObject;

// Index returned when an element is absent.
constexpr unsigned int QV_INVALID_INDEX = UINT_MAX;

struct _qvArray {
    unsigned int num; // occupied slots
    unsigned int max; // capacity, at least 1
    QVObject** arr;   // every occupied slot non-null and retained once
};

struct _qvTArray {
    unsigned int num;
    unsigned int max;
    void** arr;
};

_qvArray* qvArrayNew(unsigned int capacity);
void qvArrayDoubleCapacity(_qvArray* a);
void qvArrayEnsureExtraCapacity(_qvArray* a, unsigned int extra);
void qvArrayShrink(_qvArray* a);
unsigned int qvArrayGetIndexOfObject(_qvArray* a, QVObject* object);
bool qvArrayContainsObject(_qvArray* a, QVObject* object);
// The caller has ensured room.
void qvArrayAppendObject(_qvArray* a, QVObject* object);
void qvArrayAppendObjectWithResize(_qvArray* a, QVObject* object);
// The caller has ensured room.
void qvArrayAppendArray(_qvArray* a, _qvArray* plusA);
void qvArrayAppendArrayWithResize(_qvArray* a, _qvArray* plusA);
void qvArrayInsertObjectAtIndex(_qvArray* a, QVObject* object, unsigned int index);
void qvArraySwapObjectsAtIndexes(_qvArray* a, unsigned int index1, unsigned int index2);
void qvArrayRemoveAllObjects(_qvArray* a);
// Releases everything and frees a; sets the caller's pointer to null.
void qvArrayFree(_qvArray*& a);
void qvArrayRemoveObjectAtIndex(_qvArray* a, unsigned int index, bool releaseObj);
void qvArrayFastRemoveObjectAtIndex(_qvArray* a, unsigned int index);
void qvArrayFastRemoveObject(_qvArray* a, QVObject* object);
void qvArrayRemoveObject(_qvArray* a, QVObject* object, bool releaseObj);
void qvArrayRemoveArray(_qvArray* a, _qvArray* minusA);
void qvArrayFullRemoveArray(_qvArray* a, _qvArray* minusA);

_qvTArray* qvTArrayNew(unsigned int capacity);
void qvTArrayDoubleCapacity(_qvTArray* a);
void qvTArrayEnsureExtraCapacity(_qvTArray* a, unsigned int extra);
unsigned int qvTArrayGetIndexOfValue(_qvTArray* a, void* value);
bool qvTArrayContainsValue(_qvTArray* a, void* value);
void qvTArrayInsertValueAtIndex(_qvTArray* a, void* value, unsigned int index);
void qvTArrayAppendValue(_qvTArray* a, void* value);
void qvTArrayAppendValueWithResize(_qvTArray* a, void* value);
void qvTArrayAppendArray(_qvTArray* a, _qvTArray* plusA);
void qvTArrayAppendArrayWithResize(_qvTArray* a, _qvTArray* plusA);
void qvTArrayRemoveAllValues(_qvTArray* a);
void qvTArrayFree(_qvTArray*& a);
void qvTArrayRemoveValueAtIndex(_qvTArray* a, unsigned int index);
void qvTArrayFastRemoveValueAtIndex(_qvTArray* a, unsigned int index);
void qvTArrayRemoveValue(_qvTArray* a, void* value);
void qvTArrayRemoveArray(_qvTArray* a, _qvTArray* minusA);
void qvTArrayFullRemoveArray(_qvTArray* a, _qvTArray* minusA);

} // namespace qvzorb
