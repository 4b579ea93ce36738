#include "core/qvzorb/QVObject.h"

#include "core/qvzorb/QVAutoreleasePool.h"

namespace qvzorb {

QVObject* QVCopying::copyWithZone(QVZone*) { return nullptr; }

QVObject::QVObject() = default;

QVObject::~QVObject() {
    // Only an over-released object can die while a pool still lists it; take
    // it out so the pool does not release freed memory.
    if (m_autoReleaseCount != 0) QVPoolManager::sharedPoolManager()->removeObject(this);
}

QVObject* QVObject::retain() {
    ++m_reference;
    return this;
}

void QVObject::release() {
    if (--m_reference == 0) delete this;
}

QVObject* QVObject::autorelease() {
    QVPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

QVObject* QVObject::copy() { return copyWithZone(nullptr); }

bool QVObject::isEqual(const QVObject* object) const { return this == object; }

void QVObject::update(float) {}

QVInteger* QVInteger::create(int32_t value) {
    auto* integer = new QVInteger(value);
    integer->autorelease();
    return integer;
}

} // namespace qvzorb
