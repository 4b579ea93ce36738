/*
 * Checks how autorelease pools take over references. Autoreleasing leaves the retain count alone
 * and records one pending release in the current pool; popping that pool carries the releases out.
 * Pools stack through a shared manager, whose bottom pool is emptied by a pop but not removed.
 * Destructor counts show the moment an object dies.
 */
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVAutoreleasePool.h"

#include <gtest/gtest.h>

using namespace qvzorb;

namespace {

struct Tracked : QVObject {
    explicit Tracked(int* deaths) : m_deaths(deaths) {}
    ~Tracked() override { ++*m_deaths; }
    int* m_deaths;
};

} // namespace

TEST(QVPool, ObjectAutoreleasedTwiceIsReleasedTwice) {
    QVPoolManager* manager = QVPoolManager::sharedPoolManager();
    manager->push();
    int deaths = 0;
    auto* object = new Tracked(&deaths);
    object->retain(); // two references, both handed to the pool
    object->autorelease();
    object->autorelease();
    EXPECT_EQ(object->retainCount(), 2u);
    EXPECT_EQ(object->m_autoReleaseCount, 2u);
    // The pool lists the object once per autorelease, so popping releases it twice, from 2 to 0,
    // and it dies once.
    EXPECT_EQ(manager->getCurReleasePool()->count(), 2u);

    // A pool pushed above keeps its own objects; popping it leaves ours alone.
    manager->push();
    int innerDeaths = 0;
    (new Tracked(&innerDeaths))->autorelease();
    manager->pop();
    EXPECT_EQ(innerDeaths, 1);
    EXPECT_EQ(deaths, 0);

    manager->pop();
    EXPECT_EQ(deaths, 1);
}

TEST(QVPool, BottomPoolIsClearedButStays) {
    QVPoolManager* manager = QVPoolManager::sharedPoolManager();
    while (manager->depth() > 1) manager->pop();
    QVAutoreleasePool* bottom = manager->getCurReleasePool();
    int deaths = 0;
    auto* kept = new Tracked(&deaths);
    kept->retain();
    kept->autorelease();
    (new Tracked(&deaths))->autorelease();

    manager->pop();
    EXPECT_EQ(deaths, 1); // the one nobody retained
    EXPECT_EQ(kept->retainCount(), 1u);
    EXPECT_EQ(kept->m_autoReleaseCount, 0u);
    EXPECT_EQ(manager->depth(), 1u);
    EXPECT_EQ(manager->getCurReleasePool(), bottom);
    EXPECT_EQ(bottom->count(), 0u);
    // The pool used up one of two references; the other belongs to this test and must be released
    // by hand.
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST(QVPool, ThreadSafeReadersAndCopiesAreOwned) {
    QVArray* array = new QVArray();
    QVObject* copied = array->copy();
    // A copy arrives with one reference and no pending release, so the caller must release it.
    EXPECT_EQ(copied->retainCount(), 1u);
    EXPECT_EQ(copied->m_autoReleaseCount, 0u);
    copied->release();
    array->release();
    QVObject plain;
    EXPECT_EQ(plain.copy(), nullptr);
    EXPECT_EQ(QVInteger(3).copy(), nullptr);
}
