// The core's reference-counted object model (separate from the engine's).
//
// Ownership: an object starts with one reference held by its creator and is
// deleted when its count drops to 0. Constructors named create... return an
// object already handed to the current autorelease pool; copy() and the
// ...ThreadSafe readers return an object the caller owns and must release.
// GL thread only: nothing here is locked or atomic.
#pragma once

#include <cstdint>

namespace qvzorb {

// Opaque argument of copyWithZone; every caller passes null.
class QVZone {};

class QVCopying {
public:
    virtual ~QVCopying() = default;
    // A new object owned by the caller, or null when the class cannot be copied.
    virtual class QVObject* copyWithZone(QVZone* zone);
};

class QVObject : public QVCopying {
public:
    QVObject();
    QVObject(const QVObject&) = delete;
    QVObject& operator=(const QVObject&) = delete;
    ~QVObject() override;

    QVObject* retain();
    // Deletes the object when the count reaches 0.
    void release();
    // Hands the caller's reference to the current pool; the count is unchanged.
    QVObject* autorelease();
    // copyWithZone(null): owned by the caller; null for classes without copies.
    QVObject* copy();
    bool isSingleReference() const { return m_reference == 1; }
    uint32_t retainCount() const { return m_reference; }

    // Identity unless a class says otherwise.
    virtual bool isEqual(const QVObject* object) const;
    virtual void update(float dt);

    uint32_t m_reference = 1;
    // How many times the object currently sits in an autorelease pool.
    uint32_t m_autoReleaseCount = 0;
};

class QVInteger : public QVObject {
public:
    explicit QVInteger(int32_t value) : m_value(value) {}
    int32_t getValue() const { return m_value; }
    static QVInteger* create(int32_t value);

private:
    int32_t m_value;
};

} // namespace qvzorb
