// The application delegate the engine runs: the game derives from it and
// the platform glue calls its lifecycle handlers.
//
// Constructing one makes it the shared instance (there is at most one at a
// time); destroying it clears that. run() starts it: initInstance(), then
// applicationDidFinishLaunching().
#pragma once

#include <string>

namespace engine {

enum class TargetPlatform { Android, Linux };

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when none exists.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Seconds per frame; passed on to the director.
    virtual void setAnimationInterval(double seconds);
    // Two-letter language code of the device ("en" here).
    virtual std::string getCurrentLanguage() const { return "en"; }
    virtual TargetPlatform getTargetPlatform() const { return TargetPlatform::Android; }
    virtual bool initInstance() { return true; }
    virtual void applicationWillTerminate() {}

    // 0 when launching succeeded, 1 when initInstance or the launch handler
    // returned false.
    int run();
};

} // namespace engine
