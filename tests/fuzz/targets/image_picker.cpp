// The picked pixels the Java side hands the image picker's export
// (ImagePickerWrapperJni.notifySuccessfulPick): width and height from the
// input's first 8 bytes (two 32-bit integers, little-endian), then the
// pixel array, 4 bytes an element; a ninth byte of 0 (with nothing after
// it) hands a null array. The export is called below Java with a JNI
// environment of this target's own that answers the array calls from the
// input as a JVM would (an out-of-range region throws), and the GL thread's
// task it posts is run. A pick must make an image of exactly its size when
// the size is positive, its bytes fit an int and the array holds its
// pixels, and be refused otherwise. A pick that fits (and is not too large
// for a quick run) then goes on as the painting screen's: from the gallery
// through the image editor's ok, from the camera directly, into the paint
// engine's background at the texture's size, on the sample content.
#include "EngineFuzzSupport.h"

#include "core/log/qvLog.h"
#include "nqs/services/CMService.h"
#include "nqs/threading/GlThreadQueue.h"
#include "paint/canvas/NQPaintEngine.h"
#include "paint/editor/ImageEditorController.h"
#include "paint/model/PaintModel.h"
#include "paint/scene/PaintSceneView.h"
#include "paint/scene/PaintSceneViewController.h"

#include <engine/GLView.h>
#include <engine/Image.h>

#include <sys/stat.h>

#include <jni.h>

#include <climits>
#include <cstring>
#include <vector>

extern "C" void Java_com_brevlin_mobile_services_imagepicker_ImagePickerWrapperJni_notifySuccessfulPick(
    JNIEnv*, jclass, jintArray, jint, jint, jfloat, jfloat, jfloat, jint, jboolean);

namespace {

// The one Java int array of an input, and the exception the environment holds.
struct FakeJava {
    std::vector<jint> elements;
    bool pendingException = false;
};
FakeJava g_java;

jintArray theArray() { return reinterpret_cast<jintArray>(&g_java); }

jsize JNICALL getArrayLength(JNIEnv*, jarray array) {
    return array == theArray() ? static_cast<jsize>(g_java.elements.size()) : 0;
}
void JNICALL getIntArrayRegion(JNIEnv*, jintArray array, jsize start, jsize length, jint* out) {
    const long long size = array == theArray() ? static_cast<long long>(g_java.elements.size()) : 0;
    if (start < 0 || length < 0 || static_cast<long long>(start) + length > size) {
        g_java.pendingException = true; // ArrayIndexOutOfBoundsException
        return;
    }
    if (length > 0) std::memcpy(out, g_java.elements.data() + start, static_cast<std::size_t>(length) * sizeof(jint));
}
jboolean JNICALL exceptionCheck(JNIEnv*) { return g_java.pendingException ? JNI_TRUE : JNI_FALSE; }
void JNICALL exceptionDescribe(JNIEnv*) {}
void JNICALL exceptionClear(JNIEnv*) { g_java.pendingException = false; }

// Every other function is left null: a call of one is a fault of this
// target's assumptions, and shows as one.
JNIEnv* environment() {
    static JNINativeInterface_ table = [] {
        JNINativeInterface_ functions;
        std::memset(&functions, 0, sizeof functions);
        functions.GetArrayLength = getArrayLength;
        functions.GetIntArrayRegion = getIntArrayRegion;
        functions.ExceptionCheck = exceptionCheck;
        functions.ExceptionDescribe = exceptionDescribe;
        functions.ExceptionClear = exceptionClear;
        return functions;
    }();
    static JNIEnv env = [] {
        JNIEnv e;
        e.functions = &table;
        return e;
    }();
    return &env;
}

std::int32_t int32At(const std::uint8_t* data) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | data[i];
    std::int32_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

// The sample content as the app's assets (no JVM: the Java calls met on the
// way answer their neutral value).
class SampleContent : public NQS::CMService {
public:
    std::string resolveFilename(const std::string& path, bool) override {
        if (path.empty()) return {};
        const std::string found = path[0] == '/' ? path : fuzzsupport::treeFile("content/" + path);
        struct stat info;
        return stat(found.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? found : std::string();
    }
};

constexpr long long kLargestPaintedPick = 1 << 16; // pixels

// The painting screen on the running scene, made once per set-up.
PaintSceneView* g_view = nullptr;

void setUp() {
    static SampleContent content;
    if (g_view != nullptr) {
        g_view->removeFromParent(true);
        g_view->release();
        g_view = nullptr;
    }
    PaintModel::resetForTests();
    fuzzsupport::engineSetUp();
    NQS::CMService::setInstance(&content);
    engine::FileUtils::instance().setSearchPaths({fuzzsupport::treeFile("content/")});
    engine::Director& director = engine::Director::instance();
    director.getOpenGLView()->setFrameSize(engine::Size{768, 1024});
    director.getOpenGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    director.mainLoop(0);
    PaintSceneViewController* controller = PaintSceneViewController::create();
    if (controller == nullptr) std::abort(); // the sample content opens the screen
    g_view = controller->getView();
    g_view->retain();
    director.getRunningScene()->addChild(g_view);
    director.mainLoop(0);
}

// The pick as the painting screen takes it: the gallery's through the
// editor's ok, the camera's at once. Either way a background of the
// texture's size, on which the screen draws a frame.
void paintWith(const std::vector<jint>& elements, int width, int height, bool fromGallery) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::memcpy(rgba.data(), elements.data(), rgba.size());
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
    engine::Image* image = engine::Image::createWithRawData(rgba.data(), width, height, true);
    PaintSceneViewController* controller = g_view->getViewController();
    controller->startImageCapture(fromGallery ? 1 : 0);
    controller->imagePickerOnSuccessfulPick(image, ImagePickerManipulationState{});
    if (fromGallery) {
        ImageEditorController* editor = controller->getOpenEditor();
        if (editor == nullptr) std::abort(); // a gallery picture opens the editor
        editor->doneButtonPressed(nullptr);
        if (controller->getOpenEditor() != nullptr) std::abort();
    }
    engine::Image* background = PaintModel::sharedModel()->getDefaultPaintEngine()->getBackgroundImage();
    if (background == nullptr || background->getWidth() != 768 || background->getHeight() != 1024) std::abort();
    engine::Director::instance().mainLoop(1.0f / 60);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUp();
    qvLogEnable(true); // the refusal and the image's size are read from the log
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const std::int32_t width = int32At(data);
    const std::int32_t height = int32At(data + 4);
    const bool nullArray = size == 9 && data[8] == 0;
    g_java.elements.assign((size - 8) / 4, 0);
    if (!g_java.elements.empty()) std::memcpy(g_java.elements.data(), data + 8, g_java.elements.size() * 4);
    g_java.pendingException = false;
    androidlog::clear();

    Java_com_brevlin_mobile_services_imagepicker_ImagePickerWrapperJni_notifySuccessfulPick(
        environment(), nullptr, nullArray ? nullptr : theArray(), width, height, 1.0f, 2.0f, 3.0f, 4, JNI_TRUE);
    if (g_java.pendingException) std::abort(); // the export left a Java exception pending
    NQS::GlThreadQueue::instance().drain();

    const long long pixels = static_cast<long long>(width) * height;
    const bool fits = width > 0 && height > 0 && pixels <= INT_MAX / 4 &&
                      pixels <= (nullArray ? 0 : static_cast<long long>(g_java.elements.size()));
    const bool made =
        androidlog::contains("QV", "ImageSize = {" + std::to_string(width) + "," + std::to_string(height) + "}");
    const bool refused = androidlog::contains("QV", "the pick is refused");
    if (made != fits || refused == fits) std::abort();
    if (fits && pixels <= kLargestPaintedPick) paintWith(g_java.elements, width, height, (width & 1) == 0);
    fuzzsupport::engineEndOfInput(setUp);
    return 0;
}
