// The pet screens' tool classes, plugged into every screen's layout classes
// when the library loads: one registration for all of their names.
#include "framework/LayoutClasses.h"
#include "screens/tools/NQBasicToolNode.h"

namespace {

void registerToolClasses(engine::NodeLoaderLibrary* library) { Moplin::registerBasicToolNodeLoaders(library); }

[[maybe_unused]] const bool kPluggedIn = [] {
    LayoutClasses::setToolClassRegistration(
        &registerToolClasses,
        {"NQBasicToolNode", "NQBasicToolSprite", "NQLazyBasicToolNode", "NQLazyBasicToolSprite", "NQProgressBar"});
    return true;
}();

} // namespace
