#include "core/qvzorb/QVAutoreleasePool.h"

#include "core/qvzorb/QVArray.h"

namespace qvzorb {

QVAutoreleasePool::QVAutoreleasePool() : m_pManagedObjectArray(new QVArray()) {}

QVAutoreleasePool::~QVAutoreleasePool() {
    clear();
    m_pManagedObjectArray->release();
}

void QVAutoreleasePool::addObject(QVObject* object) {
    m_pManagedObjectArray->addObject(object);
    ++object->m_uAutoReleaseCount;
    object->release();
}

void QVAutoreleasePool::removeObject(QVObject* object) { m_pManagedObjectArray->removeObject(object, false); }

void QVAutoreleasePool::clear() {
    const unsigned int n = m_pManagedObjectArray->count();
    if (n == 0) return;
    // Lower the counts first: a destructor run by the releases below must not
    // find itself still listed.
    for (unsigned int i = n; i-- > 0;) --m_pManagedObjectArray->objectAtIndex(i)->m_uAutoReleaseCount;
    m_pManagedObjectArray->removeAllObjects();
}

unsigned int QVAutoreleasePool::count() const { return m_pManagedObjectArray->count(); }

namespace {
QVPoolManager* s_poolManager = nullptr;
}

QVPoolManager* QVPoolManager::sharedPoolManager() {
    if (!s_poolManager) {
        s_poolManager = new QVPoolManager();
        s_poolManager->push();
    }
    return s_poolManager;
}

void QVPoolManager::purgePoolManager() {
    delete s_poolManager;
    s_poolManager = nullptr;
}

QVPoolManager::QVPoolManager() : m_pReleasePoolStack(new QVArray()) {}

QVPoolManager::~QVPoolManager() {
    finalize();
    // The bottom pool (and any above it) goes with the stack.
    m_pCurReleasePool = nullptr;
    m_pReleasePoolStack->release();
}

void QVPoolManager::push() {
    auto* pool = new QVAutoreleasePool();
    m_pCurReleasePool = pool;
    m_pReleasePoolStack->addObject(pool);
    pool->release();
}

void QVPoolManager::pop() {
    if (!m_pCurReleasePool) return;
    const unsigned int n = m_pReleasePoolStack->count();
    m_pCurReleasePool->clear();
    if (n > 1) {
        m_pReleasePoolStack->removeObjectAtIndex(n - 1, true);
        m_pCurReleasePool = static_cast<QVAutoreleasePool*>(m_pReleasePoolStack->objectAtIndex(n - 2));
    }
}

void QVPoolManager::finalize() {
    const unsigned int n = m_pReleasePoolStack->count();
    for (unsigned int i = 0; i < n; ++i)
        static_cast<QVAutoreleasePool*>(m_pReleasePoolStack->objectAtIndex(i))->clear();
}

QVAutoreleasePool* QVPoolManager::getCurReleasePool() {
    if (!m_pCurReleasePool) push();
    return m_pCurReleasePool;
}

void QVPoolManager::addObject(QVObject* object) { getCurReleasePool()->addObject(object); }

void QVPoolManager::removeObject(QVObject* object) {
    QVAutoreleasePool* pool = getCurReleasePool();
    for (uint32_t i = object->m_uAutoReleaseCount; i > 0; --i) pool->removeObject(object);
}

unsigned int QVPoolManager::depth() const { return m_pReleasePoolStack->count(); }

} // namespace qvzorb
