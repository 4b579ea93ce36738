// Set-up of the fuzz targets whose reader takes its input through the Java
// side (the shell's marketing services: house ads, the more-apps shelf, the
// campaign): the process's one JVM with the stand-in Java side, started once,
// which loads the game library as on a device; an assets folder and a cache
// folder of the process's own; a running scene whose frames drain the
// GL-thread queue. The JVM costs a few tenths of a second at start, then a
// few microseconds a call.
#pragma once

#include "EngineFuzzSupport.h"

#include "JavaSide.h"
#include "nqs/threading/GlThreadQueue.h"

#include <engine/Image.h>
#include <engine/TextureCache.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace fuzzsupport {

inline std::string assetsFolder() { return scratch() + "/assets"; }
inline std::string cacheFolder() { return scratch() + "/cache"; }

// The stand-in's state every input starts from: the app's folders and its
// bundle id. Again after javaside::reset().
inline void javaFolders() {
    javaside::setState("RepositoryService.assetsDir", assetsFolder());
    javaside::setState("RepositoryService.cacheDir", cacheFolder());
    javaside::setState("RepositoryService.bundleID", "com.brevlin.self");
}

// Call once, in LLVMFuzzerInitialize.
inline void javaSetUp() {
    quiet();
    std::string error;
    std::vector<std::string> options = javaside::shortRunOptions();
    options.push_back("-Xmx256m");
    if (!javaside::start(PET_STANDIN_JAR, options, &error) || !javaside::loadLibrary(PET_LIBRARY_PATH, &error)) {
        std::fprintf(stderr, "fuzz: cannot start the Java side: %s\n", error.c_str());
        std::abort();
    }
    std::filesystem::create_directories(assetsFolder());
    std::filesystem::create_directories(cacheFolder());
    javaFolders();
    engine::resetEngineForTests();
    engine::FileUtils::instance().setContentRoot(assetsFolder());
    engine::Director::instance().runWithScene(engine::Scene::create());
    NQS::GlThreadQueue::instance().scheduleDrain();
    engine::Director::instance().mainLoop(0);
}

// Writes bytes to a file, making the folders on the way.
inline void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
}

// A picture of one colour (red, green, blue, alpha) saved as PNG or JPEG by
// the name's extension.
inline void writePicture(const std::string& path, int width, int height, const std::uint8_t (&rgba)[4]) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
    engine::Image* image = engine::Image::createWithRawData(pixels.data(), width, height, true);
    if (!image || !image->saveToFile(path)) std::abort();
    engine::AutoreleasePool::current().drain();
}

// Bytes as the Java side holds a text it received: decoded as UTF-8 (what
// does not decode becomes U+FFFD), then handed back as JNI gives Java text to
// native code (modified UTF-8). Only such text may be given to Java.
inline std::string javaText(const std::uint8_t* data, std::size_t size) {
    JNIEnv* env = javaside::env();
    static jclass stringClass = static_cast<jclass>(env->NewGlobalRef(env->FindClass("java/lang/String")));
    static jmethodID fromBytes = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    static jstring charset = static_cast<jstring>(env->NewGlobalRef(env->NewStringUTF("UTF-8")));
    jbyteArray bytes = env->NewByteArray(static_cast<jsize>(size));
    env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(size), reinterpret_cast<const jbyte*>(data));
    auto text = static_cast<jstring>(env->NewObject(stringClass, fromBytes, bytes, charset));
    if (text == nullptr) std::abort();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars != nullptr ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(bytes);
    return result;
}
inline std::string javaText(const std::string& bytes) {
    return javaText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Frames of the given length: the GL-thread queue drains, timers and actions run.
inline void frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(dt);
}

// Forgets what one input left behind on both sides (the stand-in's record
// of calls, logs, shown messages, autoreleased objects); unused textures go
// now and then, so a long run stays small.
inline void javaEndOfInput() {
    static unsigned inputs = 0;
    if (++inputs % 256 == 0) engine::TextureCache::instance().removeUnusedTextures();
    javaside::clearCalls();
    engine::Log::clear();
    engine::MessageBox::clear();
    androidlog::clear();
    engine::AutoreleasePool::current().drain();
}

} // namespace fuzzsupport
