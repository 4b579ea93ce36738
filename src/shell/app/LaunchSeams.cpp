#include "shell/app/LaunchSeams.h"

#include "core/testing/ResetForTests.h"

#include <engine/Color.h>
#include <engine/ColorLayer.h>
#include <engine/Director.h>
#include <engine/LabelTTF.h>

namespace qvServices {
namespace {

void record(const std::string& call) { LaunchSeams::calls().push_back(call); }

// Construction is recorded as well, so the record shows the order of the launch: "popups.create"
// comes before "popups.init".
class PopupSchedulerStandIn : public PopupSchedulerSeam {
public:
    PopupSchedulerStandIn() { record("popups.create"); }
    void init() override { record("popups.init"); }
    void setCampaignContainingLayer(engine::Layer*) override { record("popups.setContainingLayer"); }
    void onBackFromBackground() override { record("popups.onBackFromBackground"); }
    void resetSession() override { record("popups.resetSession"); }
    void reload() override { record("popups.reload"); }
    void disableAppRaterPopup() override { record("popups.disableAppRaterPopup"); }
};

class BookshelfStandIn : public BookshelfSeam {
public:
    BookshelfStandIn() { record("bookshelf.create"); }
    void reloadBookShelf(bool force) override { record(force ? "bookshelf.reload(true)" : "bookshelf.reload(false)"); }
    void resetAppshelfPopUp() override { record("bookshelf.resetAppshelfPopUp"); }
};

class HouseAdsStandIn : public HouseAdsSeam {
public:
    HouseAdsStandIn() { record("houseAds.create"); }
    void init() override { record("houseAds.init"); }
};

class LayoutNotificationBridgeStandIn : public LayoutNotificationBridgeSeam {
public:
    LayoutNotificationBridgeStandIn() { record("layoutBridge.create"); }
};

class AppContextStandIn : public AppContextSeam {
public:
    void registerObserver() override { record("appContext.register"); }
    // Empty contexts are valid answers; the "App Closed" event then carries empty values.
    std::string getLocationContext() const override { return {}; }
    std::string getPopupContext() const override { return {}; }
};

// A full-window layer that says what it stands for, so a screenshot shows
// that the launch reached the cover.
engine::Node* standInCover(GameCharacter*) {
    record("cover.shown");
    const engine::Size window = engine::Director::instance().getWinSize();
    engine::ColorLayer* cover =
        engine::ColorLayer::create(engine::Color4B(40, 90, 160, 255), window.width, window.height);
    if (!cover) return nullptr;
    // A window 399 wide gets size 20, one 400 wide gets 40. A label that cannot be created is left
    // out and the plain layer still serves as the cover.
    if (engine::LabelTTF* title = engine::LabelTTF::create("Cover", "Arial", window.width < 400 ? 20 : 40)) {
        title->setPosition(window.width / 2, window.height / 2);
        cover->addChild(title);
    }
    return cover;
}

void installStandIns(LaunchSeams& seams) {
    seams.makeLayoutNotificationBridge = [] { return std::make_unique<LayoutNotificationBridgeStandIn>(); };
    seams.makePopupScheduler = [] { return std::make_unique<PopupSchedulerStandIn>(); };
    seams.makeBookshelf = [] { return std::make_unique<BookshelfStandIn>(); };
    seams.makeHouseAds = [] { return std::make_unique<HouseAdsStandIn>(); };
    seams.makeAppContextObserver = [] { return std::make_unique<AppContextStandIn>(); };
    seams.createCover = standInCover;
}

// The seams as the library's load left them. Taken at the first reset: the
// test harness resets before any test, after every static registrar ran.
const LaunchSeams& seamsAtLoad() {
    // The copy is made once, on the first call, and later calls return that same snapshot. A
    // factory installed after that is lost at the next reset.
    static const LaunchSeams* atLoad = new LaunchSeams(LaunchSeams::instance());
    return *atLoad;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::LaunchSeams",
                                        [] { LaunchSeams::resetForTests(); });

} // namespace

LaunchSeams::LaunchSeams() { installStandIns(*this); }

// Built on first use, so a static registrar in another source can set its factory whatever the
// order of static initialisation.
LaunchSeams& LaunchSeams::instance() {
    static LaunchSeams* seams = new LaunchSeams; // never destroyed: the delegate outlives static destruction
    return *seams;
}

std::vector<std::string>& LaunchSeams::calls() {
    static std::vector<std::string>* recorded = new std::vector<std::string>;
    return *recorded;
}

void LaunchSeams::resetForTests() {
    // Assigns into the existing object, so references obtained from instance() stay valid. The
    // snapshot is taken before the assignment, which makes the first reset keep the current
    // factories.
    instance() = seamsAtLoad();
    calls().clear();
}

void LaunchSeams::useStandInsForTests() { installStandIns(instance()); }

} // namespace qvServices
