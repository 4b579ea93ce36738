// Autorelease pools of the object core. The pool stack is drained only while
// a mini-game runs (once per engine frame); at every other time autoreleased
// objects stay alive until the next drain.
#pragma once

#include "core/qvzorb/QVObject.h"

namespace qvzorb {

class QVArray;

class QVAutoreleasePool : public QVObject {
public:
    QVAutoreleasePool();
    ~QVAutoreleasePool() override;

    // Takes over one reference of object (the object's count is unchanged).
    void addObject(QVObject* object);
    // Forgets one occurrence of object without releasing it.
    void removeObject(QVObject* object);
    // Releases every managed object once per time it was added, last added first.
    void clear();
    // How many occurrences the pool manages.
    unsigned int count() const;

private:
    QVArray* m_managedObjectArray; // never null
};

class QVPoolManager {
public:
    // Created on first use together with the bottom pool; never destroyed
    // during a run.
    static QVPoolManager* sharedPoolManager();
    static void purgePoolManager();

    ~QVPoolManager();

    void push();
    // Clears the current pool; removes it unless it is the bottom pool.
    void pop();
    // Clears every pool, bottom first.
    void finalize();
    QVAutoreleasePool* getCurReleasePool();
    void addObject(QVObject* object);
    void removeObject(QVObject* object);

    // Pools on the stack (the bottom pool included).
    unsigned int depth() const;

private:
    QVPoolManager();

    QVArray* m_releasePoolStack;                       // bottom first; holds each pool's only reference
    QVAutoreleasePool* m_currentReleasePool = nullptr; // top of the stack
};

} // namespace qvzorb
