#include "framework/LayoutClasses.h"

#include "core/log/qvAssert.h"
#include "core/testing/ResetForTests.h"
#include "framework/dressup/NQDressUpNode.h"
#include "framework/dressup/NQDressUpSprite.h"
#include "framework/dressup/NQDressUpTextureSprite.h"
#include "framework/dressup/NQMultiImagesNode.h"
#include "framework/glow/NQMirror.h"
#include "framework/menus/NQMenu.h"
#include "framework/menus/NQMenuItemImageCCB.h"
#include "framework/labels/NQLabelBMFont.h"
#include "framework/labels/NQLabelTTF.h"
#include "framework/nodes/NQDynamicPositionNode.h"
#include "framework/nodes/NQLayerColor.h"
#include "framework/nodes/NQPressableNode.h"
#include "framework/nodes/NQRubbableNode.h"
#include "framework/nodes/NQScale9Sprite.h"
#include "framework/sprites/NQSprite.h"
#include "framework/spritegroup/NQSpriteGroup.h"
#include "framework/sprites/TouchTrackerSprite.h"
#include "framework/sublayers/NQDynamicLayer.h"
#include "framework/sublayers/NQLayerLoader.h"
#include "framework/sublayers/NQSubLayer.h"
#include "framework/view/NQLayerView.h"
#include "framework/view/NQNode.h"
#include "framework/view/ScreenSeams.h"
#include "framework/widgets/NQControlButton.h"
#include "framework/widgets/NQEditBox.h"
#include "framework/widgets/NQProgressBar.h"

namespace LayoutClasses {
namespace {

struct Entry {
    std::string name;
    Registration registration; // empty for a name registered by its group's first entry
    bool built = true;         // false: the class is not built yet, nothing is registered
};

struct Hooks {
    Registration giftNode;
    std::string giftNodeName = "GiftNode";
    Registration toolClasses;
    std::vector<std::string> toolClassNames;
};

Hooks& hooks() {
    static Hooks* state = new Hooks;
    return *state;
}

// The hooks as the library's load left them (the pet screens set theirs from
// static registrars). Taken at the first reset: the test harness resets
// before any test, after every static registrar ran.
const Hooks& hooksAtLoad() {
    static const Hooks* atLoad = new Hooks(hooks());
    return *atLoad;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::framework, "LayoutClasses", [] { resetForTests(); });

// Every screen controller registers the list through the framework's seam,
// since the controller sits below the classes; plugged in when the library
// loads.
[[maybe_unused]] const bool kPluggedIn = [] {
    ScreenSeams::instance().registerLayoutClasses = &registerAll;
    return true;
}();

template <class T> Entry entry() { return {T::layoutClassName(), &T::registerCcbNodeLoader, true}; }

// The framework's classes in registration order. Later framework parts
// add their line in its place in this order: NQNode, NQLayerView, NQSprite,
// NQMenu, NQMenuItemImageCCB, NQSubLayer, NQDynamicLayer, NQPressableNode,
// NQPressableSprite, NQMultiImagesNode, NQDressUpNode, NQDressUpSprite,
// NQDressUpTextureSprite, GiftNode (the hook), NQLabelTTF, NQLabelBMFont,
// NQPressableLayerColor, NQDynamicPositionNode, TouchTrackerSprite,
// NQSpriteGroup, NQLayerLoader, NQScale9Sprite, NQEditBox, NQMirror,
// NQRubbableNode, NQRubbableSprite, NQLayerColor, NQControlButton; then the tool classes
// (the hook; "NQProgressBar" until the pet screens set it).
std::vector<Entry> frameworkClasses() {
    std::vector<Entry> list;
    list.push_back(entry<NQNode>());
    list.push_back(entry<NQLayerView>());
    list.push_back(entry<NQSprite>());
    list.push_back(entry<NQMenu>());
    list.push_back(entry<NQMenuItemImageCCB>());
    list.push_back(entry<NQSubLayer>());
    list.push_back(entry<NQDynamicLayer>());
    list.push_back(entry<NQPressableNode>());
    list.push_back(entry<NQPressableSprite>());
    list.push_back(entry<NQMultiImagesNode>());
    list.push_back(entry<NQDressUpNode>());
    list.push_back(entry<NQDressUpSprite>());
    list.push_back(entry<NQDressUpTextureSprite>());
    if (hooks().giftNode) list.push_back({hooks().giftNodeName, hooks().giftNode, true});
    list.push_back(entry<NQLabelTTF>());
    list.push_back(entry<NQLabelBMFont>());
    list.push_back(entry<NQPressableLayerColor>());
    list.push_back(entry<NQDynamicPositionNode>());
    list.push_back(entry<TouchTrackerSprite>());
    list.push_back(entry<NQSpriteGroup>());
    list.push_back(entry<NQLayerLoader>());
    list.push_back(entry<NQScale9Sprite>());
    list.push_back(entry<NQEditBox>());
    list.push_back(entry<NQMirror>());
    list.push_back(entry<NQRubbableNode>());
    list.push_back(entry<NQRubbableSprite>());
    list.push_back(entry<NQLayerColor>());
    list.push_back(entry<NQControlButton>());
    return list;
}

std::vector<Entry> toolClasses() {
    if (hooks().toolClasses) {
        // One registration covers all names; it runs once.
        std::vector<Entry> list;
        for (std::size_t i = 0; i < hooks().toolClassNames.size(); ++i) {
            list.push_back({hooks().toolClassNames[i], i == 0 ? hooks().toolClasses : Registration(), true});
        }
        if (list.empty()) list.push_back({"", hooks().toolClasses, true});
        return list;
    }
    return {entry<NQProgressBar>()};
}

std::vector<Entry> allClasses() {
    std::vector<Entry> list = frameworkClasses();
    for (Entry& tool : toolClasses()) list.push_back(std::move(tool));
    return list;
}

} // namespace

void registerAll(engine::NodeLoaderLibrary* library) {
    if (library == nullptr) ::qv_assert(__FILE__, __LINE__, "library");
    for (const Entry& e : allClasses()) {
        if (e.registration) e.registration(library);
    }
}

std::vector<std::string> registeredNames() {
    std::vector<std::string> names;
    for (const Entry& e : allClasses()) {
        if (!e.name.empty() && e.built) names.push_back(e.name);
    }
    return names;
}

void setGiftNodeRegistration(Registration registration, std::string name) {
    hooks().giftNode = std::move(registration);
    hooks().giftNodeName = std::move(name);
}

void setToolClassRegistration(Registration registration, std::vector<std::string> names) {
    hooks().toolClasses = std::move(registration);
    hooks().toolClassNames = std::move(names);
}

void resetForTests() { hooks() = hooksAtLoad(); }

} // namespace LayoutClasses
