// The pet screens' tool classes, plugged into every screen's layout classes
// when the library loads: one registration for all of their names.
#include "framework/LayoutClasses.h"
#include "screens/edition2/NQMarketNode.h"
#include "screens/edition2/NQToolSliderNode.h"
#include "screens/tools/NQBasicToolNode.h"
#include "screens/tools/NQExtractionToolNode.h"
#include "screens/tools/NQRubbingToolNode.h"

namespace {

void registerToolClasses(engine::NodeLoaderLibrary* library) {
    Moplin::registerBasicToolNodeLoaders(library);
    Moplin::registerRubbingToolNodeLoaders(library);
    Moplin::registerExtractionToolNodeLoaders(library);
    Moplin::registerToolSliderNodeLoaders(library);
    Moplin::registerMarketNodeLoaders(library);
}

[[maybe_unused]] const bool kPluggedIn = [] {
    LayoutClasses::setToolClassRegistration(
        &registerToolClasses, {"NQBasicToolNode", "NQBasicToolSprite", "NQLazyBasicToolNode", "NQLazyBasicToolSprite",
                               "NQProgressBar", "NQRubbingToolNode", "NQRubbingToolSprite", "NQExtractionToolNode",
                               "NQExtractionToolSprite", "NQToolSliderNode", "NQMarketNode"});
    return true;
}();

} // namespace
