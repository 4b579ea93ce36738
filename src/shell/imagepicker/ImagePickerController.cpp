/*
 * Starts the Java screens that pick an image and passes their outcome back to the asking observer.
 * A request looks up its Java method, stores the observer in g_pendingObserver and calls Java; the
 * outcome arrives later through deliverPick or deliverCancel. There is one such pointer, so a new
 * request replaces the observer of an unanswered one. pickImage chooses between gallery and
 * camera, and for the camera first turns the overlay into a Java bitmap.
 */
#include "shell/imagepicker/ImagePickerController.h"

#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/jni/ServiceMethod.h"
#include "shell/jni/ShellExport.h"

#include <engine/Image.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kCameraClass = "com/brevlin/mobile/services/CameraService";
constexpr const char* kUtilsClass = "com/brevlin/mobile/services/UtilsService";

// GL thread only; cleared when the observer dies or a result reached it.
IImagePickerObserver* g_pendingObserver = nullptr;

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "ImagePickerController",
                                        [] { ImagePickerController::resetForTests(); });

// One text serves for a missing class, service or method, logged at debug level.
NQS::jni::MissingLines sameLine(const char* line) { return {line, line, line, QvLogLevel::Debug}; }

} // namespace

// The pending pointer is a plain one, so without this a late result would call a destroyed object.
// The comparison keeps the death of some other observer from cancelling the request under way.
IImagePickerObserver::~IImagePickerObserver() {
    if (g_pendingObserver == this) g_pendingObserver = nullptr;
}

IImagePickerObserver* ImagePickerController::pendingObserver() { return g_pendingObserver; }

void ImagePickerController::resetForTests() { g_pendingObserver = nullptr; }

// The pointer is cleared before the callback, because the observer may start a new request or
// delete itself inside it; clearing afterwards would wipe the new request's observer. A second
// result for the same request finds null and does nothing.
void ImagePickerController::deliverPick(engine::Image* image, const ImagePickerManipulationState& state) {
    IImagePickerObserver* observer = g_pendingObserver;
    g_pendingObserver = nullptr;
    if (observer != nullptr) observer->imagePickerOnSuccessfulPick(image, state);
}

void ImagePickerController::deliverCancel() {
    IImagePickerObserver* observer = g_pendingObserver;
    g_pendingObserver = nullptr;
    if (observer != nullptr) observer->imagePickerOnPickingCancelled();
}

void ImagePickerController::openGallery(IImagePickerObserver* observer, const engine::Size& size) {
    NQS::jni::ServiceMethod call(kCameraClass, "pickFromGallery", "(II)V",
                                 sameLine("ImagePickerController::openGallery cannot find java method"));
    // Leaving before the observer is stored also keeps an earlier request's observer pending when
    // this one cannot start.
    if (!call.ok()) return;
    g_pendingObserver = observer;
    qvServices::JavaScreenPause pause;
    call.callVoid(static_cast<jint>(size.width), static_cast<jint>(size.height));
}

void ImagePickerController::openCamera(IImagePickerObserver* observer) {
    NQS::jni::ServiceMethod call(kCameraClass, "takePicture", "()V",
                                 sameLine("ImagePickerController::openCamera cannot find java method"));
    if (!call.ok()) return;
    g_pendingObserver = observer;
    qvServices::JavaScreenPause pause;
    call.callVoid();
}

bool ImagePickerController::isCameraSupported() {
    NQS::jni::ServiceMethod call(kCameraClass, "isCameraSupported", "()Z",
                                 sameLine("ImagePickerController::isCameraSupported cannot find java method"));
    return call.callBool();
}

bool ImagePickerController::takePictureTogether(IImagePickerObserver* observer, engine::Image* image) {
    NQS::jni::ServiceMethod call(
        kCameraClass, "takePictureTogether", "()V",
        {"ERROR cameraServiceClass is null", "ERROR cameraService is null", "ERROR takePictureTogetherMethod is null"});
    call.callVoid();
    return false;
}

void ImagePickerController::pickImage(const ImagePickerOptions& options) {
    qvLog(QvLogLevel::Debug, "QV", "ImagePickerController::pickImage -->");
    // Source 1 goes to the gallery without asking Java about a camera; source 2 on a device
    // without one ends up there too.
    const bool cameraAsked = options.source == 0 || options.source == 2;
    if (!cameraAsked || !isCameraSupported()) {
        openGallery(options.observer, options.targetSize);
        qvLog(QvLogLevel::Debug, "QV", "ImagePickerController::pickImage <--");
        return;
    }

    NQS::jni::ServiceMethod getBitmap(kUtilsClass, "getBitmap", "([III)Landroid/graphics/Bitmap;",
                                      sameLine("ImagePickerController::pickImage cannot find java method getBitmap"));
    if (!getBitmap.ok()) return;
    // Stays null when there is no overlay, and is passed to the Java pickImage that way.
    jobject bitmap = nullptr;
    if (engine::Image* overlay = options.overlayImage) {
        // The conversion below counts on four bytes per pixel with alpha last; other layouts would
        // be misread. The refusal comes before the observer is stored, so this request gets no
        // callback.
        if (overlay->getBitsPerComponent() != 8 || !overlay->hasAlpha()) {
            qvLog(QvLogLevel::Error, "QV",
                  "ImagePickerController:: only overlay images with alpha channel and 8 bits per component are "
                  "supported!");
            return;
        }
        const int width = overlay->getWidth();
        const int height = overlay->getHeight();
        const int pixels = width * height;
        qvLog(QvLogLevel::Debug, "QV", "dataLenBytes = %i", pixels * 4);
        qvLog(QvLogLevel::Debug, "QV", "dataLenPixels = %i", pixels);
        qvLog(QvLogLevel::Debug, "QV", "width = %i", width);
        qvLog(QvLogLevel::Debug, "QV", "height = %i", height);
        // RGBA becomes the Java side's order blue, green, red, alpha.
        std::vector<std::uint8_t> bytes(overlay->getData().begin(), overlay->getData().end());
        // Makes the byte count match the elements exactly, since the memcpy below copies
        // bytes.size() bytes: a 2 x 3 overlay has 6 pixels, so 24 bytes and 6 ints. Longer data
        // would otherwise write past the end of elements; shorter data is filled up with zeros.
        bytes.resize(static_cast<std::size_t>(pixels) * 4);
        // Swaps red and blue in place: 10, 20, 30, 255 becomes 30, 20, 10, 255, which a
        // little-endian int holds as 0xFF0A141E, alpha in the top byte as in Android's colour
        // ints.
        for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) std::swap(bytes[i], bytes[i + 2]);
        std::vector<jint> elements(static_cast<std::size_t>(pixels));
        if (!bytes.empty()) std::memcpy(elements.data(), bytes.data(), bytes.size());
        JNIEnv* env = getBitmap.env();
        NQS::jni::LocalRef<jintArray> array(env, env->NewIntArray(pixels));
        // NewIntArray gives null with a Java exception pending when memory runs out. It has to be
        // cleared, as most JNI calls are not allowed while one is pending.
        if (!array) {
            NQS::jni::clearException(env);
            return;
        }
        env->SetIntArrayRegion(array.get(), 0, pixels, elements.data());
        bitmap = getBitmap.callObject(array.get(), static_cast<jint>(width), static_cast<jint>(height));
    }

    NQS::jni::ServiceMethod pick(kCameraClass, "pickImage", "(Landroid/graphics/Bitmap;ZZZIZZII)V",
                                 sameLine("ImagePickerController::pickImage cannot find java method pickImage"));
    if (!pick.ok()) return;
    // Stored after the last step that can give up, so a refused overlay or a missing method leaves
    // the previous observer in place.
    g_pendingObserver = options.observer;
    auto flag = [](bool value) { return static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE); };
    // The arguments must keep the order of the signature string above: flag4 comes after the
    // alpha, followed by whether source is 2, so source 0 sends false there. A change to one needs
    // the same change to the other and to the Java method.
    pick.callVoid(bitmap, flag(options.flag1), flag(options.flag2), flag(options.flag3),
                  static_cast<jint>(options.overlayAlpha), flag(options.flag4), flag(options.source == 2),
                  static_cast<jint>(options.targetSize.width), static_cast<jint>(options.targetSize.height));
    qvLog(QvLogLevel::Debug, "QV", "ImagePickerController::pickImage <--");
}
