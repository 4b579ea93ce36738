// The process-wide content controller: what screens and services reach
// through one object, whatever the screen: the transition flag, the
// process-wide float variables, notification sending, the banner scaling of
// the scene and the current scene's name. Every operation has a default body;
// the system uses the one static instance. GL thread.
#pragma once

#include <atomic>
#include <string>

class IContentController {
public:
    virtual ~IContentController() = default;

    // Whether a scene transition is in progress (false at first). Read also
    // from the Java thread that answers the ad network's load callback.
    virtual void setInTransition(bool inTransition) { m_inTransition = inTransition; }
    virtual bool getInTransition() { return m_inTransition; }
    // Squeezes the running scene for the banner (animated).
    virtual void scaleScene();
    // Restores the main layer to full screen (animated).
    virtual void scaleSceneToFullScreen();
    // The process-wide float variables (NQS::CVarsContainer); 0 for a name never set.
    virtual void setVar(const std::string& name, float value);
    virtual float getFloatVar(const std::string& name);
    // Posts name on NQS::NotificationCenter, no payload.
    virtual void sendNotification(const std::string& name);
    virtual void resetReadAlong(bool) {}
    // The user-data value "sceneName".
    virtual std::string getCurrentScene() const;
    // The book's current scene: never written here, so the empty string, never null.
    virtual const char* getBookCurrentScene() { return m_bookCurrentScene; }

    // Back to no transition and no book scene. Tests.
    void resetForTests();

protected:
    std::atomic<bool> m_inTransition{false};
    char m_bookCurrentScene[64] = {};
};

class CQVActionsInterfaces {
public:
    // The one content controller; exists before any of the library's code
    // runs and is never destroyed. Never null.
    static IContentController* const ms_pContentController;
};
