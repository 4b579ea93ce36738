// An ordered array of objects; holds one reference per stored occurrence.
// Indexes are unsigned and must be below count() unless said otherwise.
#pragma once

#include "core/qvzorb/QVObject.h"
#include "core/qvzorb/qvCArray.h"

#include <initializer_list>
#include <string>
#include <type_traits>

namespace qvzorb {

class QVArray : public QVObject {
public:
    QVArray();
    explicit QVArray(unsigned int capacity);
    ~QVArray() override;

    // ---- creation (autoreleased) -------------------------------------------
    static QVArray* create();
    static QVArray* createWithCapacity(unsigned int capacity);
    static QVArray* createWithObject(QVObject* object);
    // The objects up to the first null (callers end the list with nullptr);
    // null when the first is null.
    template <typename... Objects> static QVArray* create(QVObject* first, Objects... rest) {
        static_assert((std::is_convertible_v<Objects, QVObject*> && ...), "QVArray::create takes objects");
        return createFromList(first, {static_cast<QVObject*>(rest)...});
    }
    // Deep copy of source.
    static QVArray* createWithArray(QVArray* source);
    // The root array of a property-list file; null when it holds none.
    static QVArray* createWithContentsOfFile(const std::string& path);
    // As above, but owned by the caller (reference count 1, not in a pool).
    static QVArray* createWithContentsOfFileThreadSafe(const std::string& path);

    // ---- re-initialisation: each drops (releases) the current content -----
    bool init();
    bool initWithCapacity(unsigned int capacity);
    bool initWithObject(QVObject* object);
    // False (and empty) when the list before the terminating null is empty.
    template <typename... Objects> bool initWithObjects(QVObject* first, Objects... rest) {
        static_assert((std::is_convertible_v<Objects, QVObject*> && ...), "initWithObjects takes objects");
        return initFromList(first, {static_cast<QVObject*>(rest)...});
    }
    // Retains (does not copy) the elements of other.
    bool initWithArray(QVArray* other);

    // ---- queries -------------------------------------------------------------
    unsigned int count() const { return data->num; }
    unsigned int capacity() const { return data->max; }
    QVObject* objectAtIndex(unsigned int index) const { return data->arr[index]; }
    QVObject* lastObject() const;
    // Uses lrand48(); null when empty.
    QVObject* randomObject() const;
    // First index holding this very object; QV_INVALID_INDEX when absent.
    unsigned int indexOfObject(QVObject* object) const;
    bool containsObject(QVObject* object) const;
    // Element-wise isEqual over this array's count; false when other is null
    // or has a different count.
    bool isEqualToArray(QVArray* other) const;

    // ---- changes ---------------------------------------------------------------
    void addObject(QVObject* object);
    void addObjectsFromArray(QVArray* other);
    // index at most count().
    void insertObject(QVObject* object, unsigned int index);
    void removeLastObject(bool releaseObj = true);
    void removeObject(QVObject* object, bool releaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool releaseObj = true);
    void removeObjectsInArray(QVArray* other);
    // Releases last first; the capacity stays.
    void removeAllObjects();
    // Constant time; the last element takes the freed slot.
    void fastRemoveObjectAtIndex(unsigned int index);
    void fastRemoveObject(QVObject* object);
    void exchangeObject(QVObject* object1, QVObject* object2);
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
    // The old element is released whatever releaseObject says.
    void replaceObjectAtIndex(unsigned int index, QVObject* object, bool releaseObject = true);
    void reverseObjects();
    void reduceMemoryFootprint();

    // Capacity max(count, 1), holding the copy() of every element in order.
    QVObject* copyWithZone(QVZone* zone) override;

    _qvArray* data; // never null

private:
    static QVArray* createFromList(QVObject* first, std::initializer_list<QVObject*> rest);
    bool initFromList(QVObject* first, std::initializer_list<QVObject*> rest);
};

} // namespace qvzorb
