// Node classes, loaders and an owner shared by the layout tests.
#pragma once

#include "SourcePath.h"

#include "../EngineTestSupport.h"

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ColorLayer.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/layout/CCBDynamicProperties.h"
#include "engine/layout/LayoutOwner.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NQCCBAnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

#include <string>
#include <vector>

namespace layouttest {

// The path comes from __FILE__, which in a header names the header itself, so every including test
// gets the fixtures beside this file, wherever its own source lies.
inline std::string fixturesFolder() { return testsupport::sourceFolder(__FILE__) + "/fixtures/"; }

// Loader of a class with a custom-property store: "$" properties of the
// four kinds go to the store, everything else to Base.
template <class Base, class T> class CustomLoader : public Base {
public:
    // Base depends on a template parameter, so the template keyword is needed for
    // newLoader<CustomLoader> to parse as a template call.
    static CustomLoader* create() { return Base::template newLoader<CustomLoader>(); }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override {
        // The store gets the first look at each name; Base sees only those takeCustom turned down.
        // The integer, check and string handlers below follow the same pattern.
        if (!takeCustom(node, name, value)) Base::onHandlePropTypeFloat(node, parent, name, value, reader);
    }
    void onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const std::string& name, int value,
                                 engine::LayoutReader* reader) override {
        if (!takeCustom(node, name, value)) Base::onHandlePropTypeInteger(node, parent, name, value, reader);
    }
    void onHandlePropTypeCheck(engine::Node* node, engine::Node* parent, const std::string& name, bool value,
                               engine::LayoutReader* reader) override {
        if (!takeCustom(node, name, value)) Base::onHandlePropTypeCheck(node, parent, name, value, reader);
    }
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const std::string& name,
                                const std::string& value, engine::LayoutReader* reader) override {
        if (!takeCustom(node, name, value)) Base::onHandlePropTypeString(node, parent, name, value, reader);
    }

private:
    // Tells whether the name was a custom one, so the caller knows not to pass it on. "$speed" is
    // stored under "speed" and gives true; "speed" or an empty name gives false and is left to
    // Base. The empty check must come first, since name[0] is read right after it.
    template <class V> static bool takeCustom(engine::Node* node, const std::string& name, const V& value) {
        if (name.empty() || name[0] != '$') return false;
        // The store is a base class unrelated to Node, so this is a cross-cast that works only
        // through the node's runtime type. It yields null for a node without a store, and the name
        // still counts as taken.
        engine::CCBDynamicPropertyCreator::create(dynamic_cast<engine::CCBDynamicProperties*>(node), name.substr(1),
                                                  value);
        return true;
    }
};

// A pressable thing: keeps the handler the reader resolved for it.
class TestButton : public engine::Node, public engine::CCBDynamicProperties {
public:
    // The button comes back autoreleased: a caller that wants it beyond the next pool drain has to
    // retain it or give it to a parent.
    static TestButton* create() {
        auto* b = new TestButton();
        b->autorelease();
        return b;
    }
    // Does nothing unless both halves of the callback are set. The button passes itself as sender,
    // which is how TestOwner::presses can tell which button was pressed.
    void press() {
        if (target && handler) (target->*handler)(this);
    }
    // The caller picks the event freely; it is handed on without being compared with
    // controlEvents.
    void slide(unsigned event) {
        if (controlTarget && controlHandler) (controlTarget->*controlHandler)(this, event);
    }
    // A plain pointer that is not retained here, so the target has to outlive any press().
    engine::Object* target = nullptr;
    engine::MenuHandler handler = nullptr;
    // Set whenever a "block" property arrives, even with a null handler. That separates a property
    // that was read but had no handler from one that never came.
    bool handlerGiven = false;
    // Of a "control" property.
    engine::Object* controlTarget = nullptr;
    engine::ControlHandler controlHandler = nullptr;
    // Kept just as the reader delivered it, for tests to compare.
    unsigned controlEvents = 0;
    bool controlGiven = false;
};

class TestButtonLoader : public CustomLoader<engine::NodeLoader, TestButton> {
public:
    // Hides the create() inherited from CustomLoader, which would build a plain CustomLoader
    // without the two block handlers below.
    static TestButtonLoader* create() { return newLoader<TestButtonLoader>(); }
    void onHandlePropTypeBlock(engine::Node* node, engine::Node* parent, const std::string& name,
                               engine::Object* target, engine::MenuHandler handler,
                               engine::LayoutReader* reader) override {
        auto* button = dynamic_cast<TestButton*>(node);
        // Both conditions matter: another property name, or a node that is not a TestButton, goes
        // to the stock loader, and button is not dereferenced past this point when null.
        if (name != "block" || !button) {
            NodeLoader::onHandlePropTypeBlock(node, parent, name, target, handler, reader);
            return;
        }
        button->target = target;
        button->handler = handler;
        button->handlerGiven = true;
    }
    void onHandlePropTypeBlockControl(engine::Node* node, engine::Node* parent, const std::string& name,
                                      engine::Object* target, engine::ControlHandler handler, unsigned events,
                                      engine::LayoutReader* reader) override {
        auto* button = dynamic_cast<TestButton*>(node);
        // The same split as for "block", but the name expected here is "ccControl", and the event
        // mask travels along with the handler.
        if (name != "ccControl" || !button) {
            NodeLoader::onHandlePropTypeBlockControl(node, parent, name, target, handler, events, reader);
            return;
        }
        button->controlTarget = target;
        button->controlHandler = handler;
        button->controlEvents = events;
        button->controlGiven = true;
    }
};

// A document root that takes members itself.
class TestRoom : public engine::Layer,
                 public engine::CCBDynamicProperties,
                 public engine::LayoutMemberAssigner,
                 public engine::NQCCBAnimationsRunnerDelegate {
public:
    static TestRoom* create() {
        auto* room = new TestRoom();
        room->init();
        room->autorelease();
        return room;
    }
    // Claims a single name, and only when the room itself is the target. A node of another class
    // still counts as assigned but leaves m_hidden null, so a test that checks the pointer also
    // checks the class.
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override {
        if (target != this || std::string(name) != "m_hidden") return false;
        m_hidden = dynamic_cast<TestButton*>(node);
        return true;
    }
    // Names are appended as timelines finish, so the vector shows both order and repeats.
    void completedAnimationSequenceNamed(const std::string& name) override { completed.push_back(name); }
    TestButton* m_hidden = nullptr;
    std::vector<std::string> completed;
};

// The owner of a read: typed members, one handler, and the managers of
// nested files.
class TestOwner : public engine::Object,
                  public engine::LayoutMemberAssigner,
                  public engine::LayoutSelectorResolver,
                  public engine::NQCCBLoaderInterface {
public:
    // Answers true for a known name even if the cast fails, in which case the member becomes null.
    // Unknown names and foreign targets give false and change nothing.
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override {
        if (target != this) return false;
        // Copied into a string so that == compares characters and not pointers.
        std::string n = name;
        if (n == "m_star")
            m_star = dynamic_cast<engine::Sprite*>(node);
        else if (n == "m_label")
            m_label = dynamic_cast<engine::LabelTTF*>(node);
        else if (n == "m_panel")
            m_panel = node;
        else
            return false;
        return true;
    }
    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Object* target, const char* name) override {
        // The cast turns a pointer to a TestOwner method into one to an Object method. Calling it
        // is valid only on an object that really is a TestOwner, which the check target == this
        // guarantees.
        if (target == this && std::string(name) == "onPlay")
            return static_cast<engine::MenuHandler>(&TestOwner::onPlay);
        return nullptr;
    }
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override {
        if (target == this && std::string(name) == "onSlide")
            return static_cast<engine::ControlHandler>(&TestOwner::onSlide);
        return nullptr;
    }
    // Appends without looking for duplicates, so the entries stay in the order of registration.
    // The manager is not retained.
    void registerAnimationManager(engine::NQCCBAnimationManager* manager, const std::string& name) override {
        registered.emplace_back(name, manager);
    }
    void onPlay(engine::Object* sender) { presses.push_back(sender); }
    void onSlide(engine::Object* sender, unsigned event) { slides.emplace_back(sender, event); }
    std::string getDirectory() override { return directory; }

    std::string directory;

    // These members borrow their nodes: nothing here retains them, so they are good only while the
    // tree that was read is alive.
    engine::Sprite* m_star = nullptr;
    engine::LabelTTF* m_label = nullptr;
    engine::Node* m_panel = nullptr;
    std::vector<engine::Object*> presses;
    std::vector<std::pair<engine::Object*, unsigned>> slides;
    std::vector<std::pair<std::string, engine::NQCCBAnimationManager*>> registered;
};

// A fresh engine whose files resolve in this folder's fixtures, with the
// test classes registered.
class LayoutTest : public enginetest::EngineTest {
protected:
    // The base set-up must run first, as the search path is set on the engine it prepares. Tests
    // that extend this one call it before reading any file.
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::instance().setSearchPaths({fixturesFolder()});
        library = engine::NodeLoaderLibrary::createDefault();
        // Library and reader are retained because tests run frames and drain the pool while still
        // using them; TearDown gives back exactly these two references.
        library->retain();
        library->registerNodeLoader("TestRoom", CustomLoader<engine::LayerLoader, TestRoom>::create());
        library->registerNodeLoader("TestButton", TestButtonLoader::create());
        reader = engine::LayoutReader::create(library);
        reader->retain();
    }
    void TearDown() override {
        reader->release();
        library->release();
        // Both hooks are static and would leak into the next test. The adapter may point at a
        // local of a finished test body, and the point source may hold a lambda that captured the
        // fixture, so neither may stay set.
        engine::CCBDynamicProperties::m_audioEngine = nullptr;
        engine::NQCCBAnimationManager::setDynamicPointSource(nullptr);
        EngineTest::TearDown();
    }
    // A running scene to put layouts on (timelines advance only there).
    engine::Scene* runningScene() {
        // The frame of zero seconds lets the director take up the scene without moving any clock,
        // so a test's own frames count from zero.
        auto* scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        engine::Director::instance().mainLoop(0);
        return scene;
    }
    // Runs one frame of dt seconds, not several small ones: frame(1) is a single jump of one
    // second, and keys in between are passed in that one step.
    static void frame(float dt) { engine::Director::instance().mainLoop(dt); }

    engine::NodeLoaderLibrary* library = nullptr;
    engine::LayoutReader* reader = nullptr;
};

} // namespace layouttest
