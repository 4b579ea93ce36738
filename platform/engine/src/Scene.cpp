/*
 * A node given the window's size when init() runs, anchored at its centre but positioned without
 * regard to that anchor.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() {
    return createAutoreleased(new Scene, [](Scene& s) { return s.init(); });
}

bool Scene::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point{0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

} // namespace engine
