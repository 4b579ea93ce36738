// Strings, dictionaries and arrays of the object core: conversions, key order
// and kinds, and who holds which reference.
#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVAutoreleasePool.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

using namespace qvzorb;

namespace {

// Counts its own destructions, to see exactly when a container lets go.
struct Tracked : QVObject {
    explicit Tracked(int* deaths) : m_deaths(deaths) {}
    ~Tracked() override { ++*m_deaths; }
    int* m_deaths;
};

// Collects the keys in the order allKeys gives them. That call returns null for a dictionary
// without entries, which becomes an empty vector here. The cast holds for text keys only; a
// dictionary with integer keys lists QVInteger objects instead.
std::vector<std::string> keysOf(QVDictionary* dictionary) {
    std::vector<std::string> keys;
    QVArray* all = dictionary->allKeys();
    for (unsigned int i = 0; all && i < all->count(); ++i)
        keys.push_back(static_cast<QVString*>(all->objectAtIndex(i))->getString());
    return keys;
}

class QVValuesTest : public testing::Test {
protected:
    // Everything autoreleased by a test goes with its pool.
    void SetUp() override { QVPoolManager::sharedPoolManager()->push(); }
    void TearDown() override { QVPoolManager::sharedPoolManager()->pop(); }
};

} // namespace

TEST_F(QVValuesTest, StringConversionsThroughTypedGetters) {
    struct Case {
        const char* text;
        bool asBool;
        int asInt;
        float asFloat;
    };
    // For a bool, only the empty text, 0 and false in lower case are false, so NO, False and 0.0
    // all read as true. An int takes the leading whole number, a float the whole numeric form: 1e2
    // gives 1 as an int but 100 as a float, and 3.7 gives 3 and 3.7.
    const Case cases[] = {
        {"", false, 0, 0.0f},     {"0", false, 0, 0.0f},  {"false", false, 0, 0.0f}, {"1", true, 1, 1.0f},
        {"true", true, 0, 0.0f},  {"yes", true, 0, 0.0f}, {"NO", true, 0, 0.0f},     {"False", true, 0, 0.0f},
        {"0.0", true, 0, 0.0f},   {"3.7", true, 3, 3.7f}, {" 42", true, 42, 42.0f},  {"-5", true, -5, -5.0f},
        {"1e2", true, 1, 100.0f}, {"abc", true, 0, 0.0f}, {"007", true, 7, 7.0f},    {"-0.0025", true, 0, -0.0025f},
    };
    QVDictionary* dictionary = QVDictionary::create();
    for (const Case& c : cases) {
        dictionary->setObject(QVString::create(c.text), "k");
        EXPECT_EQ(dictionary->boolForKey("k"), c.asBool) << '"' << c.text << '"';
        EXPECT_EQ(dictionary->intForKey("k"), c.asInt) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(dictionary->floatForKey("k"), c.asFloat) << '"' << c.text << '"';
        EXPECT_EQ(dictionary->stringForKey("k"), c.text);
        // A present key converts its text, even an empty one: no default.
        EXPECT_EQ(dictionary->boolForKey("k", !c.asBool), c.asBool) << '"' << c.text << '"';
        // No row expects 77, so a default returned by mistake would show.
        EXPECT_EQ(dictionary->intForKey("k", 77), c.asInt) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(dictionary->floatForKey("k", 77.0f), c.asFloat) << '"' << c.text << '"';
        EXPECT_EQ(dictionary->stringForKey("k", "default"), c.text);
    }
    QVString text("3.7");
    EXPECT_DOUBLE_EQ(text.doubleValue(), 3.7);
    // The negative value wraps modulo 2 to the power 32, so -1 becomes the largest 32-bit unsigned
    // number.
    EXPECT_EQ(QVString("-1").uintValue(), 4294967295u);

    // Past either end of the int range the integer holds at that end.
    const std::pair<const char*, int> ends[] = {
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"32434543632", INT_MAX},
        {"-32434543632", INT_MIN},
        {"99999999999999999999999", INT_MAX},
        {"2147483648", INT_MAX},
    };
    // The value 2147483648, one past the top, stays at 2147483647 instead of wrapping round to the
    // negative end.
    for (const auto& [digits, value] : ends) EXPECT_EQ(QVString(digits).intValue(), value) << digits;
}

TEST_F(QVValuesTest, MissingAndMistypedKeys) {
    QVDictionary* dictionary = QVDictionary::create();
    EXPECT_EQ(dictionary->objectForKey("any"), nullptr); // kind not fixed yet
    EXPECT_EQ(dictionary->allKeys(), nullptr);
    // The first insertion fixes the kind of key, here text; until then lookups simply find
    // nothing.
    dictionary->setObject(QVString::create("text"), "s");
    dictionary->setObject(QVDictionary::create(), "d");

    EXPECT_EQ(dictionary->intForKey("missing", 7), 7);
    EXPECT_TRUE(dictionary->boolForKey("missing", true));
    EXPECT_EQ(dictionary->stringForKey("missing", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(dictionary->floatForKey("missing", 2.5f), 2.5f);
    EXPECT_EQ(dictionary->intForKey("missing"), 0);

    // Unlike objectForKey, valueForKey gives an empty string object and not null, both for a
    // missing key and for a value that is not text. Its result alone cannot tell these cases from
    // a stored empty text.
    ASSERT_NE(dictionary->valueForKey("missing"), nullptr);
    EXPECT_EQ(dictionary->valueForKey("missing")->getString(), "");
    EXPECT_EQ(dictionary->valueForKey("d")->getString(), "");
    // The typed form checks the stored object's real type and gives null on a mismatch, so a wrong
    // guess does not yield a badly cast pointer.
    EXPECT_EQ(dictionary->objectForKey<QVDictionary*>("s"), nullptr);
    EXPECT_EQ(dictionary->objectForKey<QVString*>("d"), nullptr);
    EXPECT_NE(dictionary->objectForKey<QVDictionary*>("d"), nullptr);
    EXPECT_EQ(dictionary->intForKey("d"), 0);
    EXPECT_TRUE(dictionary->doesKeyExist("d"));
    EXPECT_FALSE(dictionary->doesKeyExist("S")); // case-sensitive
    QVString fallback("x");
    // The fallback pointer itself comes back, neither copied nor stored.
    EXPECT_EQ(dictionary->objectForKey("missing", &fallback), &fallback);
}

TEST_F(QVValuesTest, KeyOrderReplacementAndRemoval) {
    int deaths = 0;
    QVDictionary* dictionary = QVDictionary::create();
    auto* first = new Tracked(&deaths);
    dictionary->setObject(first, "a");
    dictionary->setObject(QVString::create("2"), "b");
    dictionary->setObject(QVString::create("3"), "c");
    // One reference from new, still held by this test, and one taken by the dictionary.
    EXPECT_EQ(first->retainCount(), 2u);

    dictionary->setObject(first, "a"); // the same object again: nothing moves
    EXPECT_EQ(keysOf(dictionary), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(first->retainCount(), 2u);

    first->release();                                  // the dictionary now holds the only reference
    dictionary->setObject(QVString::create("1"), "a"); // another object: the key moves to the end
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(keysOf(dictionary), (std::vector<std::string>{"b", "c", "a"}));

    dictionary->removeObjectForKey("c");
    dictionary->removeObjectForKey("not there");
    EXPECT_EQ(keysOf(dictionary), (std::vector<std::string>{"b", "a"}));
    // The argument list of QVArray::create ends at the null; without it the call would read past
    // its arguments.
    dictionary->removeObjectsForKeys(QVArray::create(QVString::create("b"), nullptr));
    EXPECT_EQ(keysOf(dictionary), std::vector<std::string>{"a"});

    dictionary->removeAllObjects();
    EXPECT_EQ(dictionary->count(), 0u);
    EXPECT_EQ(dictionary->allKeys(), nullptr);
    EXPECT_EQ(dictionary->keyType(), QVDictionary::kQVDictStr); // stays fixed
    EXPECT_EQ(dictionary->randomObject(), nullptr);
}

TEST_F(QVValuesTest, LongKeysAreKeptWhole) {
    // Two keys that share their last 256 characters must stay two entries.
    const std::string tail(256, 't');
    // Each key has 44 leading characters and 256 shared ones, 300 in all. If keys were cut to
    // their last 256 characters, both would become tail, the second insertion would replace the
    // first, and the count would be 1.
    const std::string key1 = std::string(44, '1') + tail;
    const std::string key2 = std::string(44, '2') + tail;
    QVDictionary* dictionary = QVDictionary::create();
    dictionary->setObject(QVString::create("one"), key1);
    dictionary->setObject(QVString::create("two"), key2);
    EXPECT_EQ(dictionary->count(), 2u);
    EXPECT_EQ(dictionary->stringForKey(key1), "one");
    EXPECT_EQ(dictionary->stringForKey(key2), "two");
    EXPECT_EQ(dictionary->objectForKey(tail), nullptr);
    EXPECT_EQ(keysOf(dictionary), (std::vector<std::string>{key1, key2}));
}

TEST_F(QVValuesTest, IntegerKeysAndRandomChoice) {
    QVDictionary* dictionary = QVDictionary::create();
    dictionary->setObject(QVString::create("ten"), 10);
    dictionary->setObject(QVString::create("minus"), -3);
    EXPECT_EQ(dictionary->keyType(), QVDictionary::kQVDictInt);
    EXPECT_EQ(dictionary->valueForKey(-3)->getString(), "minus");
    // Text is not converted to a number: a dictionary with integer keys finds nothing under the
    // text 10, although it has the integer 10.
    EXPECT_EQ(dictionary->objectForKey("10"), nullptr);
    QVArray* keys = dictionary->allKeys();
    ASSERT_EQ(keys->count(), 2u);
    // Keys of this kind come back wrapped in QVInteger, in insertion order, so -3 is at index 1.
    EXPECT_EQ(static_cast<QVInteger*>(keys->objectAtIndex(1))->getValue(), -3);

    srand48(3);
    for (int i = 0; i < 20; ++i) {
        QVObject* picked = dictionary->randomObject();
        // Compares pointers, so each pick must be one of the two stored objects. The check holds
        // for any random sequence.
        EXPECT_TRUE(picked == dictionary->objectForKey(10) || picked == dictionary->objectForKey(-3));
    }
}

TEST_F(QVValuesTest, DeepCopySharesNothing) {
    QVDictionary* source = QVDictionary::create();
    QVDictionary* inner = QVDictionary::create();
    inner->setObject(QVString::create("v"), "k");
    source->setObject(QVArray::create(inner, nullptr), "list");
    source->setObject(QVString::create("x"), "name");

    // The copy goes down through all three levels: the outer dictionary, the array under list, and
    // the dictionary within it. The checks below compare pointers at each level to show new
    // objects, then compare the text to show equal content.
    QVDictionary* copied = QVDictionary::createWithDictionary(source);
    EXPECT_EQ(keysOf(copied), (std::vector<std::string>{"list", "name"}));
    QVArray* list = copied->objectForKey<QVArray*>("list");
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, source->objectForKey("list"));
    auto* copiedInner = static_cast<QVDictionary*>(list->objectAtIndex(0));
    EXPECT_NE(copiedInner, inner);
    EXPECT_NE(copiedInner->objectForKey("k"), inner->objectForKey("k"));
    EXPECT_EQ(copiedInner->stringForKey("k"), "v");
    EXPECT_EQ(copiedInner->retainCount(), 1u); // owned only by its new array
}

TEST_F(QVValuesTest, ArrayOperations) {
    EXPECT_EQ(QVArray::create(nullptr), nullptr);
    // These strings live on the stack and start with one reference that belongs to the test. Calls
    // on the array must never bring a count to zero, since that would delete an object that was
    // not made with new. The last one has the same text as a, to tell identity from equality.
    QVString a("a"), b("b"), c("c"), absent("a");
    QVArray* array = QVArray::create(&a, &b, &c, nullptr);
    ASSERT_EQ(array->count(), 3u);
    EXPECT_EQ(a.retainCount(), 2u);
    // The largest unsigned value is the marker for not found, so it must be ruled out before the
    // result is used as an index.
    EXPECT_EQ(array->indexOfObject(&absent), 4294967295u); // identity, not equal text
    EXPECT_TRUE(array->containsObject(&b));

    array->reverseObjects();
    EXPECT_EQ(array->objectAtIndex(0), &c);
    EXPECT_EQ(array->objectAtIndex(2), &a);

    array->replaceObjectAtIndex(1, &absent, false); // still releases the old element
    EXPECT_EQ(b.retainCount(), 1u);
    EXPECT_EQ(array->objectAtIndex(1), &absent);

    // The array is now c, absent, a, a. Removing one a leaves the other at index 2; removing both
    // would give the not-found marker.
    array->addObject(&a); // twice: retained twice
    EXPECT_EQ(a.retainCount(), 3u);
    array->removeObject(&a, true); // the first occurrence only
    EXPECT_EQ(array->indexOfObject(&a), 2u);
    // This gives b, c, absent, a. The fast removal drops b and puts the last element in its place,
    // leaving a, c, absent, so order is not kept.
    array->insertObject(&b, 0);
    array->fastRemoveObjectAtIndex(0); // the last element moves into the slot
    EXPECT_EQ(array->objectAtIndex(0), &a);
    array->exchangeObject(&a, &absent);
    EXPECT_EQ(array->objectAtIndex(0), &absent);
    // Leaves c, a. The array's reference to the removed string is not given up, so its count stays
    // at 2 and the test releases it by hand below.
    array->removeObjectAtIndex(0, false); // not released
    EXPECT_EQ(absent.retainCount(), 2u);
    absent.release();

    QVArray* same = QVArray::create(QVString::create("c"), QVString::create("a"), nullptr);
    // Equality goes element by element through the text: these are other string objects with the
    // same contents in the same order.
    EXPECT_TRUE(array->isEqualToArray(same));
    same->removeLastObject();
    EXPECT_FALSE(array->isEqualToArray(same));

    // The stack strings are destroyed when this function returns, before TearDown pops the pool
    // that still holds the array. Emptying it here keeps the array from releasing strings that no
    // longer exist.
    array->removeAllObjects();
    EXPECT_EQ(array->count(), 0u);
    EXPECT_EQ(a.retainCount(), 1u);
    EXPECT_EQ(c.retainCount(), 1u);
    EXPECT_GE(array->capacity(), 3u);
    // Removing the elements kept the storage; this call shrinks it, but to one slot and not to
    // zero.
    array->reduceMemoryFootprint();
    EXPECT_EQ(array->capacity(), 1u);
    EXPECT_EQ(array->lastObject(), nullptr);
    EXPECT_EQ(array->randomObject(), nullptr);
}

TEST_F(QVValuesTest, StringCreation) {
    const unsigned char bytes[] = {'a', 'b', 0, 'c'};
    // The text ends at the first zero byte even though the length given is 4. The length still
    // limits the read, as the next case shows with 1.
    EXPECT_EQ(QVString::createWithData(bytes, 4)->getString(), "ab");
    EXPECT_EQ(QVString::createWithData(bytes, 1)->getString(), "a");
    EXPECT_EQ(QVString::createWithData(nullptr, 4), nullptr);
    EXPECT_EQ(QVString::createWithFormat("%s-%03d", "x", 7)->getString(), "x-007");

    QVString text("old");
    EXPECT_TRUE(text.initWithFormat("%d", 42));
    EXPECT_EQ(text.getString(), "42");
    const std::string huge(200000, 'h');
    EXPECT_TRUE(text.initWithFormat("%s", huge.c_str()));
    // The 102399 characters and a closing zero fill 102400 bytes. The call still returns true, so
    // a caller is not told about the cut.
    EXPECT_EQ(text.length(), 102399u); // cut to the work buffer

    QVString* copied = static_cast<QVString*>(text.copy());
    EXPECT_TRUE(copied->isEqual(&text));
    EXPECT_FALSE(copied->isEqual(QVArray::create()));
    EXPECT_FALSE(copied->isEqual(nullptr));
    // The copy is owned by the caller and is in no pool, so it needs this release.
    copied->release();
    EXPECT_EQ(QVString("b").compare("a"), 1);
    EXPECT_EQ(QVString::createWithContentsOfFile("relative/name.txt"), nullptr);
}

TEST_F(QVValuesTest, LookupsHoldAtEverySize) {
    // Small dictionaries are searched in order and large ones indexed: the
    // same changes must read the same either side of the switch.
    for (int size : {3, 8, 9, 40}) {
        // Adds the size to failure messages, since the same checks run in every round.
        SCOPED_TRACE(size);
        QVDictionary* byText = QVDictionary::create();
        QVDictionary* byNumber = QVDictionary::create();
        std::vector<std::string> order;
        for (int i = 0; i < size; ++i) {
            byText->setObject(QVString::create(std::to_string(i)), "k" + std::to_string(i));
            // Keys are spaced seven apart, so a key never equals its position except at 0; a
            // lookup that confused the two would fail.
            byNumber->setObject(QVString::create(std::to_string(i)), i * 7);
            order.push_back("k" + std::to_string(i));
        }
        // For size 3 the keys go from k0, k1, k2 to k0, k2, k1 here, and to k2, k1 once k0 is
        // removed. The order vector repeats the same steps.
        byText->setObject(QVString::create("moved"), "k1"); // a replaced key moves to the end
        order.erase(order.begin() + 1);
        order.push_back("k1");
        byText->removeObjectForKey("k0");
        byNumber->removeObjectForKey(0);
        order.erase(order.begin());

        EXPECT_EQ(keysOf(byText), order);
        EXPECT_EQ(byText->stringForKey("k1"), "moved");
        EXPECT_EQ(byText->objectForKey("k0"), nullptr);
        // The explicit length of 7 is needed to get the zero byte and the tail into the string; a
        // plain literal would stop at k2.
        EXPECT_EQ(byText->stringForKey(std::string("k2\0tail", 7)), "2"); // the key ends at its zero byte
        EXPECT_EQ(byText->stringForKey("k" + std::to_string(size - 1)), std::to_string(size - 1));
        EXPECT_EQ(byNumber->count(), unsigned(size - 1));
        EXPECT_EQ(byNumber->objectForKey(0), nullptr);
        EXPECT_EQ(byNumber->valueForKey((size - 1) * 7)->getString(), std::to_string(size - 1));
        // A removed key can be added again. In the round of size 9 the text dictionary thus drops
        // to eight entries and returns to nine.
        byText->setObject(QVString::create("back"), "k0");
        EXPECT_EQ(byText->stringForKey("k0"), "back");
    }
}
