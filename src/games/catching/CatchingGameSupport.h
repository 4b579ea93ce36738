// Small pieces the catching game's layout classes share: keeping a layout's
// animation manager, and checking a layout's required outlets. GL thread.
#pragma once

#include <initializer_list>

class CcbObject;

namespace engine {
class AnimationManagerDelegate;
class NQCCBAnimationManager;
} // namespace engine

namespace CatchingGameV2 {

// slot takes manager (retained). The manager it held stops telling delegate
// and is released at the frame's end: it may be the one calling.
void keepAnimationManager(engine::NQCCBAnimationManager*& slot, engine::NQCCBAnimationManager* manager,
                          engine::AnimationManagerDelegate* delegate);

// NQS::qv_assert naming the first of names that owner's read left unbound.
void requireOutlets(const CcbObject& owner, std::initializer_list<const char*> names);

} // namespace CatchingGameV2
