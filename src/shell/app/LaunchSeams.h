// What the launch and the lifecycle reach of the services that are built
// above this folder (the marketing managers, the layout glue, the screens):
// small interfaces, each with a recording stand-in that the launch uses
// until the real service registers its factory.
//
// Plugging a service in: before the renderer's first surface (a static
// registrar in the service's own source runs at library load), set its
// factory:
//
//   qvServices::LaunchSeams::instance().makePopupScheduler = [] {
//       return std::make_unique<PopupsMgrSeam>();   // wraps PopupsMgr::instance()
//   };
//
// The launch calls each factory once, in its creation order, and keeps the
// object for the rest of the process (a seam object may wrap a singleton it
// does not own). The stand-ins append what they were asked to the shared
// record (calls()), "popups.onBackFromBackground" and the like, and the
// stand-in cover is a plain layer named "Cover" that shows its name.
//
// Tests: the real services install their factories when the library loads,
// so that is the seams' state at the start of the process, and the library's
// test reset (LaunchSeams::resetForTests, a ResetForTestsHook) puts back
// exactly that: never the stand-ins, or every later test would quietly
// launch without the real services. A test that wants the stand-ins' record
// asks for them (useStandInsForTests) and gets the real services back at
// the next reset.
//
// GL thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameCharacter;

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace qvServices {

// The pop-up ads scheduler and its campaign manager.
class PopupSchedulerSeam {
public:
    virtual ~PopupSchedulerSeam() = default;
    virtual void init() = 0;
    // The layer full-page campaigns are added to (not retained; the scene owns it).
    virtual void setCampaignContainingLayer(engine::Layer* layer) = 0;
    virtual void onBackFromBackground() = 0;
    virtual void resetSession() = 0;
    virtual void reload() = 0;
    virtual void disableAppRaterPopup() = 0;
};

// The more-apps bookshelf manager.
class BookshelfSeam {
public:
    virtual ~BookshelfSeam() = default;
    virtual void reloadBookShelf(bool force) = 0;
    virtual void resetAppshelfPopUp() = 0;
};

// The house-ads wrapper.
class HouseAdsSeam {
public:
    virtual ~HouseAdsSeam() = default;
    virtual void init() = 0;
};

// The bridge from layout timelines' callbacks to the notification centre;
// the launch only creates it.
class LayoutNotificationBridgeSeam {
public:
    virtual ~LayoutNotificationBridgeSeam() = default;
};

// The last location and pop-up context the screens reported.
class AppContextSeam {
public:
    virtual ~AppContextSeam() = default;
    // Starts listening to the screens' reports.
    virtual void registerObserver() = 0;
    // Both may be empty.
    virtual std::string getLocationContext() const = 0;
    virtual std::string getPopupContext() const = 0;
};

// The cover screen: its root view, built on the model (autoreleased; null
// when it cannot be built).
using CoverFactory = std::function<engine::Node*(GameCharacter* model)>;

struct LaunchSeams {
    static LaunchSeams& instance();

    std::function<std::unique_ptr<LayoutNotificationBridgeSeam>()> makeLayoutNotificationBridge;
    std::function<std::unique_ptr<PopupSchedulerSeam>()> makePopupScheduler;
    std::function<std::unique_ptr<BookshelfSeam>()> makeBookshelf;
    std::function<std::unique_ptr<HouseAdsSeam>()> makeHouseAds;
    std::function<std::unique_ptr<AppContextSeam>()> makeAppContextObserver;
    CoverFactory createCover;

    // What the stand-ins were asked, oldest first ("popups.create",
    // "popups.init", "cover.shown"...).
    static std::vector<std::string>& calls();

    // The factories as they stood once the library had loaded (the real
    // services' included) and the record emptied. Tests.
    static void resetForTests();
    // Every factory answered by its recording stand-in. Tests.
    static void useStandInsForTests();

    LaunchSeams();
};

} // namespace qvServices
