// The entries through which the Java side starts the game and reports its
// lifecycle.
//
// The engine's renderer (org.engine2d.lib.EngineRenderer) calls its entries
// on the GL thread: a surface was created, a frame is due, the app paused or
// resumed. The app's general callbacks (ActionUtilsWrapperJni) report the
// reload verdict (queued for the GL thread) and termination (handled on the
// calling thread: the frame loop has stopped by then and a queued task would
// never run).
#include "shell/app/EngineSurface.h"
#include "shell/app/GameApplication.h"
#include "shell/jni/ShellExport.h"

#include <engine/Application.h>
#include <engine/Director.h>
#include <engine/GLView.h>

#include <jni.h>

#include <exception>

#define RENDERER_EXPORT(m) Java_org_engine2d_lib_EngineRenderer_##m
#define RENDERER_NAME(m) "Java_org_engine2d_lib_EngineRenderer_" #m
#define ACTIONS_EXPORT(m) Java_com_brevlin_mobile_services_ActionUtilsWrapperJni_##m
#define ACTIONS_NAME(m) "Java_com_brevlin_mobile_services_ActionUtilsWrapperJni_" #m

extern "C" {

// width, height: the surface in pixels.
JNIEXPORT void JNICALL RENDERER_EXPORT(nativeInit)(JNIEnv*, jobject, jint width, jint height) {
    NQS::jni::runExport(RENDERER_NAME(nativeInit), [&] {
        engine::Director& director = engine::Director::instance();
        if (director.getOpenGLView()) {
            // The GL context was lost and made again: only the drawing
            // state comes back; the game goes on where it was.
            director.restoreAfterContextLoss();
            return;
        }
        qvServices::EngineSurface::view()->setFrameSize(
            engine::Size{static_cast<float>(width), static_cast<float>(height)});
        GameApplication* application = new GameApplication; // kept for the whole process
        application->run();
    });
}

// seconds: the time since the previous frame.
JNIEXPORT void JNICALL RENDERER_EXPORT(nativeRender)(JNIEnv*, jobject, jfloat seconds) {
    // Every frame: no entry and exit lines, but nothing thrown reaches Java.
    try {
        engine::Director::instance().mainLoop(seconds);
    } catch (const std::exception& e) {
        qvPrint(QvLogLevel::Error, "QV", "%s failed: %s", RENDERER_NAME(nativeRender), e.what());
    } catch (...) {
        qvPrint(QvLogLevel::Error, "QV", "%s failed: unknown exception", RENDERER_NAME(nativeRender));
    }
}

JNIEXPORT void JNICALL RENDERER_EXPORT(nativeOnPause)(JNIEnv*, jobject) {
    NQS::jni::runExport(RENDERER_NAME(nativeOnPause), [] {
        if (engine::Application* application = engine::Application::getInstance())
            application->applicationDidEnterBackground();
    });
}

JNIEXPORT void JNICALL RENDERER_EXPORT(nativeOnResume)(JNIEnv*, jobject) {
    NQS::jni::runExport(RENDERER_NAME(nativeOnResume), [] {
        if (engine::Application* application = engine::Application::getInstance())
            application->applicationWillEnterForeground();
    });
}

JNIEXPORT void JNICALL ACTIONS_EXPORT(reloadServices)(JNIEnv*, jclass, jint status) {
    qvServices::exports::queue(ACTIONS_NAME(reloadServices), [status]() -> qvServices::exports::Task {
        const int verdict = status;
        return [verdict] {
            if (GameApplication* application = GameApplication::sharedApplication())
                application->reloadServicesIfNeeded(verdict);
        };
    });
}

JNIEXPORT void JNICALL ACTIONS_EXPORT(applicationWillTerminate)(JNIEnv*, jclass) {
    NQS::jni::runExport(ACTIONS_NAME(applicationWillTerminate), [] {
        if (GameApplication* application = GameApplication::sharedApplication())
            application->applicationWillTerminate();
    });
}

} // extern "C"
