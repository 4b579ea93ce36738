/*
 * Records the latest constructed application as the shared instance and runs its start-up hooks.
 */
#include "engine/Application.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {
namespace {
Application* g_shared = nullptr;
} // namespace

Application::Application() {
    if (g_shared) Log::write("Application: a second application replaces the first as the shared instance");
    g_shared = this;
}

Application::~Application() {
    // An application that has been replaced must not clear its successor's registration.
    if (g_shared == this) g_shared = nullptr;
}

Application* Application::getInstance() { return g_shared; }

void Application::setAnimationInterval(double seconds) { Director::instance().setAnimationInterval(seconds); }

int Application::run() {
    // The launch hook runs only after initInstance() succeeds; a failure of either yields exit
    // code 1.
    if (!initInstance() || !applicationDidFinishLaunching()) return 1;
    return 0;
}

} // namespace engine
