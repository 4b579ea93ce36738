// What the screen framework's base reaches of what is built above it or not
// yet built: the list of layout classes (above every framework folder), the
// back-key tracker of the pet screens and the pop-up manager's campaign.
// Each is filled by its own source when the library loads (set the member
// before the first screen opens); the last two have a stand-in until then.
//
// Tests: the library's test reset (resetForTests, a ResetForTestsHook) puts
// back the seams as the library's load left them, never stand-ins, so every
// test's screens register the real layout classes. GL thread.
#pragma once

#include <functional>

namespace engine {
class NodeLoaderLibrary;
} // namespace engine

// What notifyBackButtonEvent is told.
enum BackButtonEvent {
    kBackButtonCoverEntered = 0,
    kBackButtonPetSceneEntered = 1,
    kBackButtonPopupOpened = 2, // the full-page campaign
    kBackButtonPopupClosed = 3,
    popUpOn,  // a layer marked "isPopupDialog" loaded
    popUpOff, // ... and unloaded
};

class BackKeyTrackerSeam {
public:
    virtual ~BackKeyTrackerSeam() = default;
    virtual void notifyBackButtonEvent(BackButtonEvent event) = 0;
};

// Counts the open pop-up dialogs (never below 0) and remembers the last event.
class CountingBackKeyTracker : public BackKeyTrackerSeam {
public:
    void notifyBackButtonEvent(BackButtonEvent event) override;
    int openPopups() const { return m_openPopups; }
    int events() const { return m_events; }
    BackButtonEvent lastEvent() const { return m_last; }

private:
    int m_openPopups = 0;
    int m_events = 0;
    BackButtonEvent m_last = kBackButtonCoverEntered;
};

struct ScreenSeams {
    static ScreenSeams& instance();

    // Registers every layout class, in the list's order, into a screen's
    // loader library (never null). Filled by the list of layout classes
    // (framework/LayoutClasses.cpp): the controller registers them before
    // every layout it reads, yet the base cannot name the classes built on it.
    std::function<void(engine::NodeLoaderLibrary* library)> registerLayoutClasses;

    // The process-wide back-key tracker (not owned; never null).
    BackKeyTrackerSeam* backKeyTracker() const { return m_backKeyTracker ? m_backKeyTracker : &m_standInTracker; }
    void setBackKeyTracker(BackKeyTrackerSeam* tracker) { m_backKeyTracker = tracker; }
    CountingBackKeyTracker& standInBackKeyTracker() { return m_standInTracker; }

    // Whether the pop-up manager's campaign is shown and not yet dismissed
    // (false while there is no pop-up manager).
    std::function<bool()> isCampaignOnScreen;

    // The seams as the library's load left them, the stand-in's counts
    // emptied. Tests.
    static void resetForTests();

private:
    BackKeyTrackerSeam* m_backKeyTracker = nullptr;
    mutable CountingBackKeyTracker m_standInTracker;
};
