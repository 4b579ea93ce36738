// The image picker's results (class
// com.brevlin.mobile.services.imagepicker.ImagePickerWrapperJni). The picked
// pixels are checked and copied on the Java thread; the engine image is made
// on the GL thread and reaches the request's observer there.
#include "shell/imagepicker/ImagePickerController.h"
#include "shell/jni/ShellExport.h"

#include <engine/Image.h>
#include <engine/Object.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#define PICKER_EXPORT(m) Java_com_brevlin_mobile_services_imagepicker_ImagePickerWrapperJni_##m
#define PICKER_NAME(m) "Java_com_brevlin_mobile_services_imagepicker_ImagePickerWrapperJni_" #m

using qvServices::exports::queue;
using qvServices::exports::Task;

namespace {

// Carries one result to the GL thread: the image (retained) and what came with it.
class ImagePickerJniCallbacksHandler : public engine::Object {
public:
    ImagePickerJniCallbacksHandler(engine::Image* image, const ImagePickerManipulationState& state)
        : m_image(image), m_state(state) {
        if (m_image != nullptr) m_image->retain();
    }
    ~ImagePickerJniCallbacksHandler() override {
        if (m_image != nullptr) m_image->release();
    }

    void handleNotifySuccessfulPick() {
        qvLog(QvLogLevel::Debug, "QV", "ImagePickerJniCallbacksHandler::handleNotifySuccessfulPick -->");
        ImagePickerController::deliverPick(m_image, m_state);
        qvLog(QvLogLevel::Debug, "QV", "ImagePickerJniCallbacksHandler::handleNotifySuccessfulPick <--");
    }
    static void handleNotifyPickingCancelled() {
        qvLog(QvLogLevel::Debug, "QV", "ImagePickerJniCallbacksHandler::handleNotifyPickingCancelled -->");
        ImagePickerController::deliverCancel();
        qvLog(QvLogLevel::Debug, "QV", "ImagePickerJniCallbacksHandler::handleNotifyPickingCancelled <--");
    }

private:
    engine::Image* m_image;
    ImagePickerManipulationState m_state;
};

// The pixel count of a picked image, or -1 when the size is not positive, its
// byte count does not fit, or the array holds fewer pixels.
long long checkedPixelCount(JNIEnv* env, jintArray pixels, jint width, jint height) {
    if (width <= 0 || height <= 0) return -1;
    const long long count = static_cast<long long>(width) * height;
    if (count > INT_MAX / 4) return -1;
    const jsize length = pixels != nullptr ? env->GetArrayLength(pixels) : 0;
    return count <= length ? count : -1;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL PICKER_EXPORT(notifySuccessfulPick)(JNIEnv* env, jclass, jintArray pixels, jint width,
                                                           jint height, jfloat scale, jfloat x, jfloat y, jint value,
                                                           jboolean flag) {
    queue(PICKER_NAME(notifySuccessfulPick), [&]() -> Task {
        const long long count = checkedPixelCount(env, pixels, width, height);
        if (count < 0) {
            qvLog(QvLogLevel::Error, "QV",
                  "ImagePickerWrapperJni::notifySuccessfulPick: %d x %d pixels do not fit the array of %d; the pick "
                  "is refused",
                  static_cast<int>(width), static_cast<int>(height),
                  pixels != nullptr ? static_cast<int>(env->GetArrayLength(pixels)) : 0);
            // The request still ends: its observer hears that nothing came.
            return [] { ImagePickerJniCallbacksHandler::handleNotifyPickingCancelled(); };
        }
        std::vector<jint> elements(static_cast<std::size_t>(count));
        env->GetIntArrayRegion(pixels, 0, static_cast<jsize>(count), elements.data());
        if (NQS::jni::clearException(env)) return nullptr;
        // Each element's bytes blue, green, red, alpha become red, green, blue, alpha.
        std::vector<std::uint8_t> rgba(elements.size() * 4);
        std::memcpy(rgba.data(), elements.data(), rgba.size());
        for (std::size_t i = 0; i < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
        const ImagePickerManipulationState state{scale, engine::Point{x, y}, value, flag == JNI_TRUE};
        const int w = width;
        const int h = height;
        return [rgba = std::move(rgba), state, w, h] {
            engine::Image* image = engine::Image::createWithRawData(rgba.data(), w, h, true);
            if (image == nullptr) {
                qvLog(QvLogLevel::Error, "QV", "ImagePickerWrapperJni: the picked pixels make no image");
                ImagePickerJniCallbacksHandler::handleNotifyPickingCancelled();
                return;
            }
            qvLog(QvLogLevel::Debug, "QV", "ImageSize = {%d,%d}", image->getWidth(), image->getHeight());
            auto* handler = new ImagePickerJniCallbacksHandler(image, state);
            handler->autorelease();
            handler->handleNotifySuccessfulPick();
        };
    });
}

JNIEXPORT void JNICALL PICKER_EXPORT(notifyPickingCancelled)(JNIEnv*, jclass) {
    queue(PICKER_NAME(notifyPickingCancelled),
          []() -> Task { return [] { ImagePickerJniCallbacksHandler::handleNotifyPickingCancelled(); }; });
}

} // extern "C"
