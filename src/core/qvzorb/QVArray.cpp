/*
 * Implements an ordered, reference-holding object array on top of the C array functions, which
 * work on the block in data. Constructors allocate that block, the init methods swap it for a new
 * one, and the destructor frees it, so data is valid for the object's whole life. The plain
 * factories hand their new array to the autorelease pool, so callers must retain what they want to
 * keep; only the thread-safe file loader returns a reference the caller has to release.
 */
#include "core/qvzorb/QVArray.h"

#include "core/qvzorb/QVFileUtils.h"

#include <cstdlib>

namespace qvzorb {

QVArray::QVArray() : data(qvArrayNew(1)) {}

QVArray::QVArray(unsigned int capacity) : data(qvArrayNew(capacity)) {}

QVArray::~QVArray() { qvArrayFree(data); }

QVArray* QVArray::create() {
    auto* array = new QVArray();
    array->autorelease();
    return array;
}

QVArray* QVArray::createWithCapacity(unsigned int capacity) {
    auto* array = new QVArray(capacity);
    array->autorelease();
    return array;
}

QVArray* QVArray::createWithObject(QVObject* object) {
    QVArray* array = create();
    array->addObject(object);
    return array;
}

QVArray* QVArray::createFromList(QVObject* first, std::initializer_list<QVObject*> rest) {
    // Checked before anything is allocated, so a null first object gives no array at all, whereas
    // initFromList called directly leaves an existing array empty.
    if (!first) return nullptr;
    auto* array = new QVArray();
    array->initFromList(first, rest);
    array->autorelease();
    return array;
}

bool QVArray::initFromList(QVObject* first, std::initializer_list<QVObject*> rest) {
    init();
    if (!first) return false;
    addObject(first);
    for (QVObject* object : rest) {
        // The first null ends the list even if objects follow: a, b, null, c stores a and b.
        if (!object) break;
        addObject(object);
    }
    return true;
}

QVArray* QVArray::createWithArray(QVArray* source) {
    // copy() returns a reference owned by this method; autorelease passes it to the pool, so the
    // caller must not release the result. source must not be null.
    QVObject* copied = source->copy();
    copied->autorelease();
    return static_cast<QVArray*>(copied);
}

QVArray* QVArray::createWithContentsOfFile(const std::string& path) {
    QVArray* array = createWithContentsOfFileThreadSafe(path);
    if (array) array->autorelease();
    return array;
}

QVArray* QVArray::createWithContentsOfFileThreadSafe(const std::string& path) {
    // Skips autorelease, so the shared pool stack is not touched for the returned array.
    return QVFileUtils::sharedFileUtils()->createQVArrayWithContentsOfFile(path);
}

bool QVArray::init() { return initWithCapacity(1); }

bool QVArray::initWithCapacity(unsigned int capacity) {
    // Frees the old block with the references it holds. An object kept alive only by this array is
    // gone afterwards, so initWithObject needs its argument held elsewhere.
    qvArrayFree(data);
    data = qvArrayNew(capacity);
    return true;
}

bool QVArray::initWithObject(QVObject* object) {
    init();
    addObject(object);
    return true;
}

bool QVArray::initWithArray(QVArray* other) {
    // Retain first: other may be held only by this array.
    other->retain();
    // Sized for the whole of other up front, since the append used here is the one that does not
    // resize. The new block takes its references before the old one is freed, so elements found in
    // both survive, and passing this array itself works too.
    _qvArray* fresh = qvArrayNew(other->count());
    qvArrayAppendArray(fresh, other->data);
    qvArrayFree(data);
    data = fresh;
    other->release();
    return true;
}

QVObject* QVArray::lastObject() const { return data->num > 0 ? data->arr[data->num - 1] : nullptr; }

QVObject* QVArray::randomObject() const {
    if (data->num == 0) return nullptr;
    // Scales lrand48()'s range of 0 to 2^31 - 1 to a fraction. With 4 elements, r = 0.75 gives
    // index 3. The largest draws round up to 2^31 as a float and make r exactly 1, which would
    // index one past the end; the next line sends them to 0.
    float r = static_cast<float>(lrand48()) * (1.0f / 2147483648.0f);
    if (r == 1.0f) r = 0.0f;
    unsigned int index = static_cast<unsigned int>(static_cast<float>(data->num) * r);
    if (index >= data->num) // float rounding near 1 on very long arrays
        index = data->num - 1;
    return data->arr[index];
}

unsigned int QVArray::indexOfObject(QVObject* object) const { return qvArrayGetIndexOfObject(data, object); }

bool QVArray::containsObject(QVObject* object) const { return qvArrayContainsObject(data, object); }

bool QVArray::isEqualToArray(QVArray* other) const {
    // Comparing counts first lets the loop index both arrays with one bound.
    if (!other || other->count() != count()) return false;
    for (unsigned int i = 0; i < count(); ++i)
        if (!objectAtIndex(i)->isEqual(other->objectAtIndex(i))) return false;
    return true;
}

void QVArray::addObject(QVObject* object) { qvArrayAppendObjectWithResize(data, object); }

void QVArray::addObjectsFromArray(QVArray* other) {
    if (other) qvArrayAppendArrayWithResize(data, other->data);
}

void QVArray::insertObject(QVObject* object, unsigned int index) { qvArrayInsertObjectAtIndex(data, object, index); }

void QVArray::removeLastObject(bool releaseObj) {
    if (data->num > 0) qvArrayRemoveObjectAtIndex(data, data->num - 1, releaseObj);
}

void QVArray::removeObject(QVObject* object, bool releaseObj) { qvArrayRemoveObject(data, object, releaseObj); }

void QVArray::removeObjectAtIndex(unsigned int index, bool releaseObj) {
    qvArrayRemoveObjectAtIndex(data, index, releaseObj);
}

void QVArray::removeObjectsInArray(QVArray* other) { qvArrayRemoveArray(data, other->data); }

void QVArray::removeAllObjects() { qvArrayRemoveAllObjects(data); }

void QVArray::fastRemoveObjectAtIndex(unsigned int index) { qvArrayFastRemoveObjectAtIndex(data, index); }

void QVArray::fastRemoveObject(QVObject* object) { qvArrayFastRemoveObject(data, object); }

void QVArray::exchangeObject(QVObject* object1, QVObject* object2) {
    // Both positions are looked up before anything moves, so if either object is absent the order
    // stays as it was. With duplicates, the first occurrence of each is swapped.
    const unsigned int index1 = indexOfObject(object1);
    if (index1 == QV_INVALID_INDEX) return;
    const unsigned int index2 = indexOfObject(object2);
    if (index2 == QV_INVALID_INDEX) return;
    qvArraySwapObjectsAtIndexes(data, index1, index2);
}

void QVArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2) {
    qvArraySwapObjectsAtIndexes(data, index1, index2);
}

void QVArray::replaceObjectAtIndex(unsigned int index, QVObject* object, bool) {
    // Inserting first pushes the old element to index + 1, where the next line removes it.
    // Replacing B in A, B, C with X goes through A, X, B, C to A, X, C. Because the new reference
    // is taken before the old one is dropped, replacing an object with itself does not destroy it.
    qvArrayInsertObjectAtIndex(data, object, index);
    qvArrayRemoveObjectAtIndex(data, index + 1, true);
}

void QVArray::reverseObjects() {
    if (data->num < 2) return;
    const unsigned int half = data->num / 2;
    // Swaps pairs from the ends inwards: with 5 elements, 0 and 4, then 1 and 3, while the middle
    // one stays.
    for (unsigned int i = 0; i < half; ++i) qvArraySwapObjectsAtIndexes(data, i, data->num - 1 - i);
}

void QVArray::reduceMemoryFootprint() { qvArrayShrink(data); }

QVObject* QVArray::copyWithZone(QVZone*) {
    auto* copied = new QVArray(count());
    for (unsigned int i = 0; i < count(); ++i) {
        QVObject* element = objectAtIndex(i)->copy();
        // Elements without a copy (integers, plain objects) are shared instead.
        if (!element) element = objectAtIndex(i)->retain();
        // The new array takes its own reference, so the one gained from copy() or retain() is
        // dropped right after; otherwise each element would leak.
        copied->addObject(element);
        element->release();
    }
    return copied;
}

} // namespace qvzorb
