// Puts every engine singleton back to its starting state, for tests: the
// director (see Director::resetForTests), texture and sprite-frame caches,
// notification centre, settings, file lookup, accelerometer, message box and
// log; then drains the autorelease pool.
#pragma once

namespace engine {

void resetEngineForTests();

} // namespace engine
