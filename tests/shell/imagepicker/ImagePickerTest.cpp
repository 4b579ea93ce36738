// Photos from the gallery or the camera: the route a request takes, the pause
// around the Java screen, and the picked pixels, checked on the Java thread
// and delivered once, as an image, to the request's observer.
#include "shell/JavaArrays.h"
#include "shell/ShellTest.h"
#include "shell/imagepicker/ImagePickerController.h"

#include <engine/Image.h>

#include <memory>

namespace {

// Plays both sides of a pick: a test hands its observer to a short-lived ImagePickerController,
// answers as Java would, and reads the observer only after frame(), when answers are delivered.
// The pending observer outlives the controller that stored it, so a request still open is visible
// to the next one. Recorded Java calls and log lines show which way a request went, and the tables
// clear what they check before each case so that no case passes on an earlier one's traces.
constexpr const char* kPicker = "com/brevlin/mobile/services/imagepicker/ImagePickerWrapperJni";

// Keeps the pixels, size and state during the callback, so the checks need nothing of the image
// afterwards.
class Observer : public IImagePickerObserver {
public:
    void imagePickerOnSuccessfulPick(engine::Image* image, const ImagePickerManipulationState& s) override {
        picks.push_back(image->getData());
        sizes.emplace_back(image->getWidth(), image->getHeight());
        state = s;
    }
    void imagePickerOnPickingCancelled() override { ++cancels; }

    // picks and sizes grow together: the same index in both belongs to one pick.
    std::vector<std::vector<std::uint8_t>> picks;
    std::vector<std::pair<int, int>> sizes;
    ImagePickerManipulationState state;
    int cancels = 0;
};

class ImagePicker : public ShellTest {
protected:
    // Starts a gallery request for observer.
    static void request(IImagePickerObserver* observer) {
        ImagePickerOptions options;
        options.observer = observer;
        options.targetSize = engine::Size{320, 240};
        ImagePickerController().pickImage(options);
    }

    // notifySuccessfulPick on a Java thread with the given array and size.
    static void pick(const std::vector<std::uint8_t>& bytes, int width, int height) {
        JNIEnv* env = javatest::env();
        jclass calls = env->FindClass("org/standin/ArrayCalls");
        // The signature reads int array, two ints, three floats, int, boolean. The variadic call
        // below is not checked against it, so both must change together.
        jmethodID method = shelltest::staticMethod(calls, "notifySuccessfulPick", "([IIIFFFIZ)V");
        jintArray pixels = shelltest::intArrayOfBytes(bytes);
        // The fixed values come back as the state: scale 1.5, point (3, 4), value 7 and flag true.
        env->CallStaticVoidMethod(calls, method, pixels, width, height, 1.5f, 3.0f, 4.0f, 7, JNI_TRUE);
        // Refused picks pass through here too, so a refusal must also return without a Java
        // exception.
        EXPECT_EQ(javatest::takeException(env), "");
        // Local references would otherwise stay until native code returns to Java or the thread
        // detaches, and they would pile up when a test picks in a loop.
        env->DeleteLocalRef(pixels);
        env->DeleteLocalRef(calls);
    }
};

TEST_F(ImagePicker, PickedPixelsBecomeAnRgbaImageForTheRequestOnce) {
    Observer observer;
    request(&observer);
    pick({1, 2, 3, 4, 5, 6, 7, 8}, 2, 1);
    EXPECT_TRUE(observer.picks.empty()); // made on the GL thread
    frame();
    ASSERT_EQ(observer.picks.size(), 1u);
    // The first and third byte of each pixel change places and the fourth stays: 1 2 3 4 becomes 3
    // 2 1 4, and 5 6 7 8 becomes 7 6 5 8.
    EXPECT_EQ(observer.picks[0], (std::vector<std::uint8_t>{3, 2, 1, 4, 7, 6, 5, 8}));
    EXPECT_EQ(observer.sizes[0], (std::pair<int, int>{2, 1}));
    EXPECT_FLOAT_EQ(observer.state.scale, 1.5f);
    EXPECT_FLOAT_EQ(observer.state.point.x, 3.0f);
    EXPECT_FLOAT_EQ(observer.state.point.y, 4.0f);
    EXPECT_EQ(observer.state.value, 7);
    EXPECT_TRUE(observer.state.flag);
    EXPECT_TRUE(logged("ImageSize = {2,1}"));
    EXPECT_TRUE(logged("ImagePickerJniCallbacksHandler::handleNotifySuccessfulPick <--"));

    // The first delivery emptied the pending slot, so neither a second pick nor a late cancel
    // finds an observer.
    pick({1, 2, 3, 4, 5, 6, 7, 8}, 2, 1);
    callOnJavaThread(kPicker, "notifyPickingCancelled");
    frame();
    EXPECT_EQ(observer.picks.size(), 1u); // the request was answered
    EXPECT_EQ(observer.cancels, 0);
}

TEST_F(ImagePicker, PixelsThatDoNotFitTheirSizeAreRefusedAndEndTheRequest) {
    // A pick needs width * height * 4 bytes. 2x2 needs 16 and gets 12. 65536 * 65536 * 4 is 2^34,
    // which wraps to 0 in 32 bits and would then seem to fit. 23171 * 23171 * 4 is 2147580964,
    // just above the signed 32-bit limit of 2147483647, while a side of 23170 would stay below it.
    const struct {
        const char* name;
        std::size_t bytes;
        int width, height;
    } cases[] = {
        {"short array", 12, 2, 2},
        {"no width", 16, 0, 4},
        {"negative height", 16, 4, -1},
        {"byte count overflows", 16, 65536, 65536},
        {"byte count just too large", 16, 23171, 23171},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        androidlog::clear();
        Observer observer;
        request(&observer);
        pick(std::vector<std::uint8_t>(c.bytes, 9), c.width, c.height);
        frame();
        EXPECT_TRUE(observer.picks.empty());
        // A refusal reaches the requester as one cancel, so it is not left waiting for an answer.
        EXPECT_EQ(observer.cancels, 1);
        EXPECT_TRUE(logged("the pick is refused"));
    }
}

TEST_F(ImagePicker, ACancelReachesTheRequestAndADestroyedObserverNothing) {
    Observer observer;
    request(&observer);
    callOnJavaThread(kPicker, "notifyPickingCancelled");
    frame();
    EXPECT_EQ(observer.cancels, 1);
    EXPECT_TRUE(logged("ImagePickerJniCallbacksHandler::handleNotifyPickingCancelled -->"));

    auto gone = std::make_unique<Observer>();
    request(gone.get());
    // Destroying the observer is enough to withdraw the request; the pending slot must be empty
    // before the late pick arrives.
    gone.reset();
    EXPECT_EQ(ImagePickerController::pendingObserver(), nullptr);
    pick({1, 2, 3, 4}, 1, 1);
    frame(); // nothing to reach, nothing touched
}

TEST_F(ImagePicker, RequestsTakeTheGalleryOrTheCamera) {
    // The last argument settles whether the image has alpha: this one is refused as an overlay
    // although its bytes are all 255.
    engine::Image* opaque = engine::Image::createWithRawData(std::vector<std::uint8_t>(4, 255).data(), 1, 1, false);
    const std::uint8_t pixel[] = {0x11, 0x22, 0x33, 0x44};
    engine::Image* seeThrough = engine::Image::createWithRawData(pixel, 1, 1, true);
    const struct {
        const char* name;
        // 1 and 5 both lead to the gallery. 0 leads to the camera if one is supported and falls
        // back to the gallery if not.
        int source;
        bool camera;
        engine::Image* overlay;
        std::vector<std::string> gallery;   // pickFromGallery's arguments; empty: not called
        std::vector<std::string> pickImage; // CameraService.pickImage's; empty: not called
    } cases[] = {
        {"source 5", 5, true, nullptr, {"320", "240"}, {}},
        {"source 1", 1, true, nullptr, {"320", "240"}, {}},
        {"source 0 without a camera", 0, false, nullptr, {"320", "240"}, {}},
        {"source 0", 0, true, nullptr, {}, {"null", "true", "false", "true", "128", "true", "false", "320", "240"}},
        {"source 2 with an overlay",
         2,
         true,
         seeThrough,
         {},
         {"bitmap 1x1", "true", "false", "true", "128", "true", "true", "320", "240"}},
        {"an overlay without alpha", 2, true, opaque, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        javatest::clearCalls();
        androidlog::clear();
        javatest::setState("CameraService.cameraSupported", c.camera ? "true" : "false");
        Observer observer;
        ImagePickerOptions options;
        options.source = c.source;
        options.observer = &observer;
        options.overlayImage = c.overlay;
        options.flag1 = true;
        options.flag3 = true;
        options.flag4 = true;
        options.overlayAlpha = 128;
        // The fractions are cut off, not rounded: 320.7 reaches Java as 320, where rounding would
        // give 321.
        options.targetSize = engine::Size{320.7f, 240.2f};
        ImagePickerController().pickImage(options);

        const auto gallery = javatest::callsTo("CameraService", "pickFromGallery");
        const auto camera = javatest::callsTo("CameraService", "pickImage");
        // A call that was not made counts as an empty list, which also keeps at(0) from throwing.
        EXPECT_EQ(gallery.empty() ? std::vector<std::string>{} : gallery.at(0).args, c.gallery);
        EXPECT_EQ(camera.empty() ? std::vector<std::string>{} : camera.at(0).args, c.pickImage);
        EXPECT_LE(gallery.size() + camera.size(), 1u);
        // A refused overlay opens nothing, so it must not leave its observer pending either.
        const bool answered = !c.gallery.empty() || !c.pickImage.empty();
        EXPECT_EQ(ImagePickerController::pendingObserver(), answered ? &observer : nullptr);
        // No answer comes in this test, so the slot is emptied by hand before this case's observer
        // goes out of scope.
        ImagePickerController::resetForTests();
    }
    // The log was last cleared for the final case, so this line can only come from the overlay
    // without alpha.
    EXPECT_TRUE(logged("only overlay images with alpha channel and 8 bits per component are supported!"));
    const auto bitmaps = javatest::callsTo("UtilsService", "getBitmap");
    ASSERT_TRUE(bitmaps.empty()); // cleared per case; the overlay case is checked below

    javatest::clearCalls();
    ImagePickerOptions options;
    options.source = 2;
    options.overlayImage = seeThrough;
    ImagePickerController().pickImage(options);
    const auto made = javatest::callsTo("UtilsService", "getBitmap");
    ASSERT_EQ(made.size(), 1u);
    // The bytes 11 22 33 44 go to Java as blue, green, red, alpha: 33 22 11 44 in memory.
    std::uint32_t element = 0;
    const std::uint8_t swapped[] = {0x33, 0x22, 0x11, 0x44};
    // Copying the bytes builds the int in the machine's own order; on a little-endian machine it
    // prints as 44112233.
    std::memcpy(&element, swapped, 4);
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", element);
    EXPECT_EQ(made[0].args, (std::vector<std::string>{hex, "1", "1"}));
}

TEST_F(ImagePicker, TheGameIsPausedWhileTheGalleryOrCameraIsOpenAndRunsAfter) {
    engine::Director& director = engine::Director::instance();
    int pauses = 0;
    // The game is running again by the time each call returns, so only a hook can show that it was
    // paused in between.
    director.addPauseHook(this, [&] { ++pauses; });
    Observer observer;
    ImagePickerController().openGallery(&observer, engine::Size{100, 50});
    ImagePickerController().openCamera(&observer);
    EXPECT_EQ(pauses, 2);
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(javatest::callsTo("CameraService", "pickFromGallery").at(0).args,
              (std::vector<std::string>{"100", "50"}));
    EXPECT_EQ(javatest::callsTo("CameraService", "takePicture").size(), 1u);

    // With the class hidden the method lookup fails, and the pause count must stay at 2.
    hideClass("com/brevlin/mobile/services/CameraService");
    ImagePickerController().openGallery(&observer, engine::Size{100, 50});
    EXPECT_EQ(pauses, 2); // a missing method leaves the game running
    EXPECT_TRUE(logged("ImagePickerController::openGallery cannot find java method"));
    EXPECT_FALSE(ImagePickerController().takePictureTogether(&observer, nullptr));
    EXPECT_TRUE(logged("ERROR cameraServiceClass is null"));
    // The hook refers to a local counter and the director is shared, so it must not outlast the
    // test.
    director.removePauseHook(this);
}

} // namespace
