// Reference counting, the pool stack and the value types.
#include "engine/Array.h"
#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace engine;

namespace {

// Records its own destruction so tests can see when the last release ran.
struct Tracked : Object {
    // The flag is held by reference and written by the destructor, so it must outlive the object.
    explicit Tracked(bool& flag) : died(flag) {}
    ~Tracked() override { died = true; }
    bool& died;
};

} // namespace

TEST(Object, AutoreleasedObjectDiesAtDrainUnlessRetained) {
    bool keptDied = false, droppedDied = false;
    auto* kept = new Tracked(keptDied);
    auto* dropped = new Tracked(droppedDied);
    // A new object starts with one reference, and autorelease leaves that one for the pool to give
    // up at the drain. "kept" goes from 1 to 2 by the retain and back to 1, while "dropped" goes
    // from 1 to 0 and dies.
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    AutoreleasePool::current().drain();
    EXPECT_TRUE(droppedDied);
    EXPECT_FALSE(keptDied);
    EXPECT_EQ(kept->retainCount(), 1u);
    // The id is read while the object still exists. Unlike the pointer, it can be used for
    // questions after the last release.
    Object::Id id = kept->objectId();
    EXPECT_TRUE(Object::isAlive(id));
    kept->release();
    EXPECT_TRUE(keptDied);
    EXPECT_FALSE(Object::isAlive(id));
    EXPECT_EQ(Object::find(id), nullptr);
}

TEST(Object, NestedPoolDrainsOnPopAndBottomPoolStays) {
    bool innerDied = false, outerDied = false;
    (new Tracked(outerDied))->autorelease();
    // The depth is taken before the push, so it is the level the test must return to. The test
    // relies on starting with only the bottom pool in place.
    std::size_t depth = AutoreleasePool::depth();
    AutoreleasePool::push();
    (new Tracked(innerDied))->autorelease();
    // Popping drains the inner pool alone. The object put in the outer pool before the push lives
    // on.
    AutoreleasePool::pop();
    EXPECT_TRUE(innerDied);
    EXPECT_FALSE(outerDied);
    AutoreleasePool::pop(); // the bottom pool: refused
    EXPECT_EQ(AutoreleasePool::depth(), depth);
    AutoreleasePool::current().drain();
    EXPECT_TRUE(outerDied);
}

TEST(String, Conversions) {
    struct Case {
        const char* text;
        int i;
        double d;
        bool b;
    };
    // A text is false only when it is empty, "0" or exactly "false", so "FALSE" and "00" are true.
    // Numbers skip leading blanks and stop at the first character that does not fit: "2.5e1" is 2
    // as an int but 25 as a double. Ints beyond the range stop at INT_MAX or INT_MIN.
    const Case cases[] = {
        {"", 0, 0, false},
        {"0", 0, 0, false},
        {"false", 0, 0, false},
        {"1", 1, 1, true},
        {"true", 0, 0, true},
        {"FALSE", 0, 0, true},
        {"  -42xyz", -42, -42, true},
        {"3.75", 3, 3.75, true},
        {"2.5e1", 2, 25, true},
        {"abc", 0, 0, true},
        {"+7", 7, 7, true},
        {"00", 0, 0, true},
        {"99999999999", INT_MAX, 99999999999.0, true},
        {"-99999999999", INT_MIN, -99999999999.0, true},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.intValue(), c.i) << c.text;
        EXPECT_DOUBLE_EQ(s.doubleValue(), c.d) << c.text;
        EXPECT_FLOAT_EQ(s.floatValue(), static_cast<float>(c.d)) << c.text;
        EXPECT_EQ(s.boolValue(), c.b) << c.text;
    }
    // 1e300 fits a double but not a float, so the float reading overflows to infinity and keeps
    // its sign.
    EXPECT_EQ(String("1e300").floatValue(), HUGE_VALF);
    EXPECT_EQ(String("-1e300").floatValue(), -HUGE_VALF);
    EXPECT_EQ(String::createWithFormat("%d-%s", 5, "x")->text(), "5-x");
    AutoreleasePool::current().drain();
}

TEST(Dictionary, KeepsInsertionOrderAcrossReplaceAndRemove) {
    Dictionary* d = Dictionary::create();
    for (const char* k : {"b", "a", "c", "d"}) d->setObject(String::create(k), k);
    // Replacing "a" keeps its second place, while removing "c" and setting it again moves it
    // behind "d". So b, a, c, d becomes b, a, d, c.
    d->setObject(String::create("A"), "a"); // replaced in place
    d->removeObjectForKey("c");
    d->setObject(String::create("c2"), "c"); // back at the end
    EXPECT_EQ(d->allKeys(), (std::vector<std::string>{"b", "a", "d", "c"}));
    EXPECT_EQ(d->valueForKey("a")->text(), "A");
    EXPECT_EQ(d->objectForKey("missing"), nullptr);
    // A null value stores nothing, so the key does not come into being either.
    d->setObject(nullptr, "x");
    EXPECT_FALSE(d->hasKey("x"));

    // The copy has its own list of entries: emptying the original leaves its keys, their order and
    // their values alone.
    Dictionary* copy = d->copy();
    d->removeAllObjects();
    EXPECT_EQ(copy->allKeys(), (std::vector<std::string>{"b", "a", "d", "c"}));
    EXPECT_EQ(copy->valueForKey("c")->text(), "c2");
    AutoreleasePool::current().drain();
}

TEST(Dictionary, LookupsHoldAtEverySize) {
    // Small dictionaries are searched in order and large ones indexed: the
    // same changes must read the same either side of the switch.
    for (int size : {3, 8, 9, 40}) {
        SCOPED_TRACE(size);
        Dictionary* d = Dictionary::create();
        // A plain list that goes through the same changes and serves as the expected key order.
        // For size 3 it ends as k1, k2, k0.
        std::vector<std::string> order;
        for (int i = 0; i < size; ++i) {
            d->setObject(String::create(std::to_string(i)), "k" + std::to_string(i));
            order.push_back("k" + std::to_string(i));
        }
        d->setObject(String::create("one"), "k1"); // replaced in place
        d->removeObjectForKey("k0");
        order.erase(order.begin());
        d->setObject(String::create("zero"), "k0"); // back at the end
        order.push_back("k0");
        EXPECT_EQ(d->allKeys(), order);
        EXPECT_EQ(d->valueForKey("k1")->text(), "one");
        EXPECT_EQ(d->valueForKey("k0")->text(), "zero");
        // The sizes start at 3 so that the last key is neither k0 nor k1, whose values were
        // changed above. For size 3 this is k2 with the text "2".
        EXPECT_EQ(d->valueForKey("k" + std::to_string(size - 1))->text(), std::to_string(size - 1));
        EXPECT_FALSE(d->hasKey("missing"));
        // This key now stands just before k0, so the removal comes from inside the order and not
        // from its end. With 9 entries it also brings the count down to 8.
        d->removeObjectForKey("k" + std::to_string(size - 1));
        EXPECT_FALSE(d->hasKey("k" + std::to_string(size - 1)));
        EXPECT_EQ(d->count(), std::size_t(size - 1));
    }
    AutoreleasePool::current().drain();
}

TEST(Dictionary, HoldsOneReferencePerEntry) {
    bool died = false;
    auto* value = new Tracked(died);
    auto* d = new Dictionary;
    d->setObject(value, "k");
    // The count went from 1 to 2 when the dictionary took the value. After this release the
    // dictionary's reference is the only one left.
    value->release();
    EXPECT_EQ(value->retainCount(), 1u);
    // The entry holds the last reference here. If the old value were released before the new one
    // was retained, the count would reach 0 and the object would die while being stored.
    d->setObject(value, "k"); // same object again: no leak, no early death
    EXPECT_EQ(value->retainCount(), 1u);
    d->release();
    EXPECT_TRUE(died);
}

TEST(Array, InsertRemoveAndBounds) {
    Array* a = Array::create();
    String* x = String::create("x");
    String* y = String::create("y");
    a->addObject(x);
    // Inserting at 0 moves x to index 1. The refused insert and the null below leave the count at
    // 2.
    a->insertObject(y, 0);
    a->insertObject(x, 5); // beyond the end: refused
    a->addObject(nullptr);
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(a->objectAtIndex(0), y);
    EXPECT_EQ(a->objectAtIndex(2), nullptr);
    EXPECT_EQ(a->lastObject(), x);
    // One reference belongs to the pool and one to the array. The refused insert at 5 must not
    // have taken a third.
    EXPECT_EQ(x->retainCount(), 2u);
    a->removeObject(y);
    EXPECT_EQ(a->indexOfObject(x), 0u);
    EXPECT_FALSE(a->containsObject(y));
    AutoreleasePool::current().drain();
}
