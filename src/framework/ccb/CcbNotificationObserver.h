// The one bridge from layout data to the system's notifications: timeline
// callback keys post "CCBNotification" on the engine's own centre with a
// dictionary naming the real notification in "notificationId"; the bridge
// re-posts each on NQS::NotificationCenter under that name, with the same
// dictionary as payload. The launch creates it. GL thread.
#pragma once

#include <engine/Object.h>

class CcbNotificationObserver : public engine::Object {
public:
    // Created on first use and never destroyed. Every call makes sure the
    // bridge is subscribed (once: the engine's centre ignores a second
    // subscription of the same target), also after the engine's centre was
    // emptied.
    static CcbNotificationObserver* instance();
    // Makes the launch create this bridge (done when the library loads; the
    // launch's test reset puts its stand-in back).
    static void plugIntoLaunch();

    // object: the engine dictionary of the notification. Anything else, or a
    // dictionary without a non-empty text "notificationId", is ignored
    // (logged).
    void onCcbNotification(engine::Object* object) const;

private:
    CcbNotificationObserver();
    ~CcbNotificationObserver() override;
    void subscribe();
};
