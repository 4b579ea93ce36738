// Layout files read the way screens read them: by a screen controller, with
// every layout class of the framework registered (sub-layers, sprite group,
// dress-up, menus, edit box...), nested files and pictures from the
// framework tests' fixtures. The input is read as a screen (its root must be
// a root view) and as a sub-layer and a node of a fixture screen; what reads
// is shown, its timelines played, touched at a few points and drawn.
#include "FrameworkFuzzSupport.h"

#include "framework/view/NQLayer.h"
#include "framework/view/NQViewController.h"

#include <engine/LabelTTF.h>
#include <engine/MenuItemImage.h>
#include <engine/Touch.h>
#include <engine/TouchDispatcher.h>

namespace {

// A screen as the game's screens build theirs: a few outlets and a handler
// registered before the layout is read, for files that name them.
class FuzzScreen : public NQViewController {
public:
    FuzzScreen() {
        addOutlet("m_box", &m_box);
        addOutlet("m_label", &m_label);
        addOutlet("m_play", &m_play);
        addMenuHandler("onPlay", &FuzzScreen::onPlay);
    }
    std::string getLocationName() const override { return "fuzz"; }
    bool isBackgroundMusicOff() const override { return true; }
    void onPlay(engine::Object*) {}

private:
    engine::Node* m_box = nullptr;
    engine::LabelTTF* m_label = nullptr;
    engine::MenuItemImage* m_play = nullptr;
};

void touchAt(const engine::Point& from, const engine::Point& to) {
    engine::TouchDispatcher* dispatcher = engine::Director::instance().getTouchDispatcher();
    engine::Touch touch(1);
    touch.setLocations(from, from);
    dispatcher->dispatch(engine::TouchPhase::Began, {&touch});
    touch.setLocations(to, from);
    dispatcher->dispatch(engine::TouchPhase::Moved, {&touch});
    dispatcher->dispatch(engine::TouchPhase::Ended, {&touch});
}

// Shows the screen, plays every timeline of its file, touches it (a tap
// and a drag across the window), draws it and takes it off again.
void exercise(FuzzScreen* screen, const std::string& timelines) {
    engine::Node* view = screen->getView();
    engine::Director& director = engine::Director::instance();
    director.getRunningScene()->addChild(view);
    director.mainLoop(0);
    if (engine::NQCCBAnimationManager* manager = screen->getAnimationManager(timelines))
        for (const std::string& name : manager->getSequenceNames()) screen->runAnimation(name);
    const engine::Size window = director.getWinSize();
    touchAt({window.width / 2, window.height / 2}, {window.width / 2, window.height / 2});
    touchAt({window.width / 4, window.height / 4}, {window.width * 3 / 4, window.height * 3 / 4});
    for (float dt : {1.0f / 60, 0.5f, 2.0f}) director.mainLoop(dt);
    for (float scale : {1.0f, 0.25f}) {
        engine::PixelCanvas canvas(24, 16, scale);
        view->visit(canvas, engine::AffineTransform::identity());
    }
    view->removeFromParent(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::frameworkSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::writeScratch("fuzz.ccbi", data, size);
    {
        // As a screen.
        auto* screen = new FuzzScreen;
        if (screen->initWithCcbNamed("fuzz.ccbi")) {
            screen->release(); // the view keeps it
            exercise(screen, "fuzz");
        } else {
            screen->release();
        }
    }
    {
        // As a sub-layer and as a node of a screen that has room for them.
        auto* screen = new FuzzScreen;
        if (!screen->initWithCcbNamed("sublayers/screen.ccbi")) std::abort();
        screen->release();
        engine::Node* holder = NQLayer::getChildByProperty(screen->getView(), "name", "holder");
        if (holder == nullptr) std::abort();
        screen->tryLoadLayer(holder, "fuzz.ccbi", 1);
        if (engine::Node* node = screen->tryLoadNode("fuzz.ccbi")) holder->addChild(node, 2);
        exercise(screen, "fuzz");
    }
    fuzzsupport::frameworkEndOfInput();
    return 0;
}
