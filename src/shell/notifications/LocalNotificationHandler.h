// A tapped reminder, carried back into the game. When the tap launched the
// app, the scene it names is remembered for the screens to ask once where to
// go after the start; when the app was already there (in the background or
// active), "localNotification" is posted on NQS::NotificationCenter a moment
// later for the pet screen. GL thread.
#pragma once

#include <string>

class LocalNotificationHandler {
public:
    // The app's state that the Java side reports with a tap.
    enum ApplicationState { Launched = 1, Background = 2, Active = 3 };

    // Created on the first call, never destroyed.
    static LocalNotificationHandler* sharedHandler();
    LocalNotificationHandler() = default;

    // The Java callback's arguments. Logs the analytics event "Local
    // Notifications" with "ID" and "Text". State 1 remembers the scene
    // (replacing an earlier one); states 2 and 3 post "localNotification"
    // 0.001 s later with {"notificationId", "uid" = id, "extraParams" = scene,
    // "state" = "background" or "active"}; any other state only logs.
    void handle(const std::string& id, const std::string& text, const std::string& scene, int state);

    // The scene of the tap that launched the app, then empty.
    std::string getAndClearNotificationSceneName();

    // Forgets the remembered scene. Tests.
    void resetForTests() { m_sceneName.clear(); }

private:
    std::string m_sceneName;
};
