// Fixture of the touch and node-template tests: a screen whose layout names
// the framework's node classes and "RecordingNode", a touchable node that
// writes what it is told into one shared log; fingers are sent through the
// engine's GL view in world points.
#pragma once

#include "../FrameworkTest.h"
#include "framework/ccb/CCBDynamicPropertiesLoader.h"
#include "framework/ccb/CcbNode.h"
#include "framework/nodes/NQTouchableNode.h"
#include "framework/touch/NQNodeInterfaces.h"

#include <engine/GLView.h>
#include <engine/PointValue.h>
#include <engine/layout/NodeLoader.h>

#include <functional>
#include <string>
#include <vector>

// What the recording nodes and observers were told, oldest first ("a began",
// "b ended"...).
inline std::vector<std::string>& touchLog() {
    // A static local of an inline function is one object for the whole program, so nodes and tests
    // in different source files write to and read the same vector. It keeps its entries until
    // somebody clears it.
    static std::vector<std::string> log;
    return log;
}

class RecordingNode : public NQTouchableNodeT<engine::Node>,
                      public CcbNode<RecordingNode, CCBDynamicPropertiesLoader<engine::NodeLoader>> {
public:
    static RecordingNode* create() {
        return engine::createAutoreleased(new RecordingNode(), [](RecordingNode& node) { return node.init(); });
    }
    // The entry is written before the answer is known, so a refused touch shows up in the log too.
    // The base comes first in the && and therefore runs even when claims is false; the touch is
    // claimed if both say yes.
    bool touchBegan(engine::Touch* touch, engine::TouchEvent* event) override {
        touchLog().push_back(getToolId() + " began");
        return NQTouchableNodeT<engine::Node>::touchBegan(touch, event) && claims;
    }
    // Unlike touchBegan, the three later phases do not pass the touch on to the base; they log it
    // under the node's tool id, for example "a moved".
    void touchMoved(engine::Touch*, engine::TouchEvent*) override { touchLog().push_back(getToolId() + " moved"); }
    void touchEnded(engine::Touch*, engine::TouchEvent*) override {
        touchLog().push_back(getToolId() + " ended");
        // Called after the entry is written, so whatever the callback logs follows "a ended". The
        // check is needed because calling an empty std::function throws.
        if (onEnded) onEnded();
    }
    void touchCancelled(engine::Touch*, engine::TouchEvent*) override {
        touchLog().push_back(getToolId() + " cancelled");
    }
    void untouch() override {}

    bool claims = true;
    std::function<void()> onEnded;
};

// A screen whose handlers and tool answers the tests can see.
class TouchScreen : public NQViewController {
public:
    // The names are registered here so that they exist before initWithCcbNamed reads a layout that
    // refers to them.
    TouchScreen() {
        addMenuHandler("okPressed", &TouchScreen::okPressed);
        addMenuHandler("soapPressed", &TouchScreen::soapPressed);
    }
    std::string getLocationName() const override { return "touch"; }
    bool isBackgroundMusicOff() const override { return true; }
    // The id is recorded before the answer, so a tool refused through allowTools = false still
    // appears in toolTouches.
    bool notifyToolTouched(engine::Node*, const std::string& toolId, bool) override {
        toolTouches.push_back(toolId);
        return allowTools;
    }
    // Three soaps are kept as "soap x3". The answer is always true: this screen never runs out of
    // a tool.
    bool consumeTool(const std::string& toolId, int amount) override {
        consumed.push_back(toolId + " x" + std::to_string(amount));
        return true;
    }
    GameCharacterInterface* getGameCharacter() override { return character; }
    // Both handlers push to handled and senders together, so equal indexes in the two lists belong
    // to the same press.
    void okPressed(engine::Object* sender) {
        handled.push_back("ok");
        senders.push_back(sender);
    }
    void soapPressed(engine::Object* sender) {
        handled.push_back("soap");
        senders.push_back(sender);
    }

    bool allowTools = true;
    GameCharacterInterface* character = nullptr;
    std::vector<std::string> toolTouches, consumed, handled;
    // Plain pointers without a reference of their own: compare them while the sending node is
    // still alive.
    std::vector<engine::Object*> senders;
};

// Hears every node touch of a screen.
struct RecordingObserver : NQNodeTouchObserverInterface {
    bool nodeTouchBegan(engine::Node* node, engine::Touch*, engine::TouchEvent*) override {
        touchLog().push_back("observer began " + idOf(node));
        return claims;
    }
    void nodeTouchMoved(engine::Node* node, engine::Touch*, engine::TouchEvent*) override {
        touchLog().push_back("observer moved " + idOf(node));
    }
    void nodeTouchEnded(engine::Node* node, engine::Touch*, engine::TouchEvent*) override {
        touchLog().push_back("observer ended " + idOf(node));
    }
    void nodeTouchCancelled(engine::Node* node, engine::Touch*, engine::TouchEvent*) override {
        touchLog().push_back("observer cancelled " + idOf(node));
    }
    // Goes through the tool interface because the observer is handed a plain node. A null node, or
    // one that is not a tool, gives "?".
    static std::string idOf(engine::Node* node) {
        auto* tool = dynamic_cast<NQTouchableToolInterface*>(node);
        return tool != nullptr ? tool->getToolId() : "?";
    }
    bool claims = false;
};

class TouchTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        touchLog().clear();
    }
    void TearDown() override {
        // The base goes first, so entries written while it takes things down are cleared as well.
        FrameworkTest::TearDown();
        touchLog().clear();
    }

    // The screen of file with RecordingNode known to its reader.
    TouchScreen* openTouchScreen(const std::string& file) {
        auto* screen = new TouchScreen();
        // Has to precede the load: the reader must know the class by the time the file names it.
        RecordingNode::registerCcbNodeLoader(screen->getLibrary());
        if (!screen->initWithCcbNamed(file)) {
            // ADD_FAILURE marks the test as failed but lets it run on, so the caller gets a null
            // pointer to deal with.
            ADD_FAILURE() << "could not open " << file;
            return nullptr;
        }
        m_scene->addChild(screen->getView());
        // Gives up the reference from new. The view on the scene now keeps the screen alive, so
        // the returned pointer is borrowed.
        screen->release();
        return screen;
    }
    // Null both when no node carries the id and when the one found is not a T.
    template <class T = engine::Node> static T* find(TouchScreen* screen, const std::string& toolId) {
        return dynamic_cast<T*>(NQLayer::getChildByProperty(screen->getView(), "toolId", toolId));
    }

    static void touch(engine::TouchPhase phase, int finger, engine::Point at) {
        engine::Director::instance().getOpenGLView()->sendTouch(phase, finger, at);
    }
    static void began(int finger, engine::Point at) { touch(engine::TouchPhase::Began, finger, at); }
    static void moved(int finger, engine::Point at) { touch(engine::TouchPhase::Moved, finger, at); }
    static void ended(int finger, engine::Point at) { touch(engine::TouchPhase::Ended, finger, at); }
    // Press and release at one point, with no move and no frame in between.
    static void tap(engine::Point at, int finger = 1) {
        began(finger, at);
        ended(finger, at);
    }
};
