/*
 * Swaps the retained animation manager in its owner's slot, and checks that a layout bound the
 * outlets its class needs.
 */
#include "games/catching/CatchingGameSupport.h"

#include "core/log/qvAssert.h"
#include "framework/ccb/CcbObject.h"

#include <engine/layout/NQCCBAnimationManager.h>

namespace CatchingGameV2 {

void keepAnimationManager(engine::NQCCBAnimationManager*& slot, engine::NQCCBAnimationManager* manager,
                          engine::AnimationManagerDelegate* delegate) {
    if (manager == slot) return;
    if (manager != nullptr) manager->retain();
    engine::NQCCBAnimationManager* old = slot;
    slot = manager;
    if (old == nullptr) return;
    // The old manager may have been given another delegate in the meantime, and that one is left
    // in place.
    if (old->getDelegate() == delegate) old->setDelegate(nullptr);
    old->autorelease();
}

void requireOutlets(const CcbObject& owner, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (owner.outletNode(name) == nullptr) NQS::qv_assert(__FILE__, __LINE__, name);
    }
}

} // namespace CatchingGameV2
