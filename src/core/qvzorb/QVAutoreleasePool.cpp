/*
 * Defers releases: an autoreleased object goes into the current pool, which holds one reference
 * per listing until it is cleared. The manager keeps pools on a stack, with new objects going to
 * the top one; push adds a pool, and pop empties the top one and returns to the pool below. Each
 * object's m_autoReleaseCount tracks its listings, so it has to change in step with the pools'
 * arrays.
 */
#include "core/qvzorb/QVAutoreleasePool.h"

#include "core/qvzorb/QVArray.h"
#include "core/testing/ResetForTests.h"

namespace qvzorb {

QVAutoreleasePool::QVAutoreleasePool() : m_managedObjectArray(new QVArray()) {}

QVAutoreleasePool::~QVAutoreleasePool() {
    // Must come before the array is released: clear() also lowers the objects' m_autoReleaseCount,
    // which releasing the array alone would not do.
    clear();
    m_managedObjectArray->release();
}

void QVAutoreleasePool::addObject(QVObject* object) {
    // The array's retain comes before the release below, so an object with count 1 goes to 2 and
    // back to 1 instead of reaching 0 and being destroyed.
    m_managedObjectArray->addObject(object);
    ++object->m_autoReleaseCount;
    object->release();
}

void QVAutoreleasePool::removeObject(QVObject* object) { m_managedObjectArray->removeObject(object, false); }

void QVAutoreleasePool::clear() {
    const unsigned int n = m_managedObjectArray->count();
    if (n == 0) return;
    // Lower the counts first: a destructor run by the releases below must not
    // find itself still listed.
    for (unsigned int i = n; i-- > 0;) --m_managedObjectArray->objectAtIndex(i)->m_autoReleaseCount;
    m_managedObjectArray->removeAllObjects();
}

unsigned int QVAutoreleasePool::count() const { return m_managedObjectArray->count(); }

namespace {
QVPoolManager* s_poolManager = nullptr;

// Releases what every pool holds; the next use starts with one empty pool.
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::core, "qvzorb::QVPoolManager",
                                        [] { QVPoolManager::purgePoolManager(); });
} // namespace

QVPoolManager* QVPoolManager::sharedPoolManager() {
    if (!s_poolManager) {
        s_poolManager = new QVPoolManager();
        s_poolManager->push();
    }
    return s_poolManager;
}

// Also works when no manager exists, since deleting null does nothing. The next
// sharedPoolManager() call builds a new one.
void QVPoolManager::purgePoolManager() {
    delete s_poolManager;
    s_poolManager = nullptr;
}

QVPoolManager::QVPoolManager() : m_releasePoolStack(new QVArray()) {}

QVPoolManager::~QVPoolManager() {
    finalize();
    // The bottom pool (and any above it) goes with the stack.
    m_currentReleasePool = nullptr;
    m_releasePoolStack->release();
}

void QVPoolManager::push() {
    auto* pool = new QVAutoreleasePool();
    m_currentReleasePool = pool;
    m_releasePoolStack->addObject(pool);
    // Drops the creation reference and leaves the stack as sole owner; m_currentReleasePool is
    // only a borrowed pointer.
    pool->release();
}

void QVPoolManager::pop() {
    if (!m_currentReleasePool) return;
    const unsigned int n = m_releasePoolStack->count();
    m_currentReleasePool->clear();
    if (n > 1) {
        m_releasePoolStack->removeObjectAtIndex(n - 1, true);
        // After the removal the top is at n - 2: with 3 pools, index 2 goes and index 1 becomes
        // current. The pointer must be reset here because the removal destroyed the pool it named.
        m_currentReleasePool = static_cast<QVAutoreleasePool*>(m_releasePoolStack->objectAtIndex(n - 2));
    }
}

void QVPoolManager::finalize() {
    const unsigned int n = m_releasePoolStack->count();
    for (unsigned int i = 0; i < n; ++i) static_cast<QVAutoreleasePool*>(m_releasePoolStack->objectAtIndex(i))->clear();
}

QVAutoreleasePool* QVPoolManager::getCurReleasePool() {
    if (!m_currentReleasePool) push();
    return m_currentReleasePool;
}

void QVPoolManager::addObject(QVObject* object) { getCurReleasePool()->addObject(object); }

void QVPoolManager::removeObject(QVObject* object) {
    QVAutoreleasePool* pool = getCurReleasePool();
    // Removes one listing per count, so an object added twice is taken out twice. No reference is
    // released.
    for (uint32_t i = object->m_autoReleaseCount; i > 0; --i) pool->removeObject(object);
}

unsigned int QVPoolManager::depth() const { return m_releasePoolStack->count(); }

} // namespace qvzorb
