// What the screen framework reaches of the services built above it or not
// yet built: the back-key tracker of the pet screens and the pop-up
// manager's campaign. Each has a stand-in until the real service plugs
// itself in (set the member before the first screen opens). GL thread.
#pragma once

#include <functional>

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

    // The process-wide back-key tracker (not owned; never null).
    BackKeyTrackerSeam* backKeyTracker() const { return m_backKeyTracker ? m_backKeyTracker : &m_standInTracker; }
    void setBackKeyTracker(BackKeyTrackerSeam* tracker) { m_backKeyTracker = tracker; }
    CountingBackKeyTracker& standInBackKeyTracker() { return m_standInTracker; }

    // Whether the pop-up manager's campaign is shown and not yet dismissed
    // (false while there is no pop-up manager).
    std::function<bool()> isCampaignOnScreen;

    // Stand-ins back, counts emptied. Tests.
    static void resetForTests();

private:
    BackKeyTrackerSeam* m_backKeyTracker = nullptr;
    mutable CountingBackKeyTracker m_standInTracker;
};
