/*
 * Puts the engine's process-wide state back to its starting point between tests. The shared
 * services are reset first, then the hooks installed by an application are cleared, and the log is
 * emptied last.
 */
#include "engine/EngineReset.h"

#include "engine/Accelerometer.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefaults.h"
#include "engine/layout/CCBDynamicProperties.h"
#include "engine/layout/LayoutProperties.h"
#include "engine/layout/NQCCBAnimationManager.h"

namespace engine {

void resetEngineForTests() {
    AutoreleasePool::current().drain();
    Director::resetForTests();
    SpriteFrameCache::resetForTests();
    TextureCache::resetForTests();
    NotificationCenter::resetForTests();
    UserDefaults::resetForTests();
    FileUtils::resetForTests();
    Accelerometer::resetForTests();
    // What the application installs for layout files: its sound adapter, the
    // source of dynamic points and the properties dictionary.
    CCBDynamicProperties::m_audioEngine = nullptr;
    NQCCBAnimationManager::setDynamicPointSource(nullptr);
    LayoutProperties::setDictionary(nullptr);
    MessageBox::clear();
    MessageBox::setHandler(nullptr);
    // Objects autoreleased since the first drain go here. It runs before the log is cleared, so
    // lines written by their destructors do not leak into the next test.
    AutoreleasePool::current().drain();
    Log::clear();
}

} // namespace engine
