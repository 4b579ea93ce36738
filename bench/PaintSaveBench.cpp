// The painting screen's save set against its floor, at 1024 x 768 and
// 2048 x 1536 windows (points, content scale 1):
//
// - system: the save's snapshot (the screen's view, less the bar and the
//   flash, drawn into a new window-sized render texture) and the JPEG file
//   AlertUtils::saveToPhotoGallery writes of it (the render texture saved as
//   "tmp.jpg", quality 90);
// - floor: the engine's bare drawing of the same node tree into a new render
//   texture of that size, and libjpeg writing those pixels at the same
//   quality to a file of its own.
//
// The Java call that hands the file to the gallery is timed on neither side.
// The screen is the sample content's, over the stand-in Java side, with the
// "shapes" page filled in three colours and a background picture.
#include "Versus.h"

#include "core/testing/ResetForTests.h"
#include "paint/canvas/NQPaintEngine.h"
#include "paint/model/PaintModel.h"
#include "paint/scene/PaintSceneView.h"
#include "paint/scene/PaintSceneViewController.h"

#include <JavaSide.h>
#include <android/log_sink.h>
#include <engine/AutoreleasePool.h>
#include <engine/Director.h>
#include <engine/EngineReset.h>
#include <engine/FileUtils.h>
#include <engine/GLView.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/RenderTexture.h>
#include <engine/Scene.h>
#include <engine/String.h>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kQuality = 90; // what the engine writes a ".jpg" with

// libjpeg alone: RGBA rows top first, written as RGB.
bool writeJpeg(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* from = &rgba[static_cast<std::size_t>(info.next_scanline) * width * 4];
        for (int x = 0; x < width; ++x) {
            row[x * 3] = from[x * 4];
            row[x * 3 + 1] = from[x * 4 + 1];
            row[x * 3 + 2] = from[x * 4 + 2];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

struct Screen {
    bool ok = false;
    std::string error;
    engine::Scene* scene = nullptr;
    PaintSceneView* view = nullptr;
    std::string folder;

    Screen(int width, int height) {
        androidlog::setEcho(false);
        if (!javaside::started() &&
            (!javaside::start(PET_STANDIN_JAR, {}, &error) || !javaside::loadLibrary(PET_LIBRARY_PATH, &error)))
            return;
        NQS::resetLibraryForTests();
        engine::resetEngineForTests();
        folder = (std::filesystem::temp_directory_path() / "pet_bench_paint_save").string();
        std::filesystem::create_directories(folder);
        if (!javaside::setState("RepositoryService.assetsDir", PET_CONTENT_DIR, &error) ||
            !javaside::setState("ApplicationService.externalFilesDir", folder, &error))
            return;
        engine::FileUtils::instance().setContentRoot(PET_CONTENT_DIR);
        engine::GLView* glView = engine::Director::instance().getOpenGLView();
        glView->setFrameSize(engine::Size{float(width), float(height)});
        glView->setDesignResolutionSize(float(width), float(height));
        scene = engine::Scene::create();
        scene->retain();
        engine::Director::instance().runWithScene(scene);
        frames(1);
        PaintSceneViewController* controller = PaintSceneViewController::create();
        if (controller == nullptr) {
            error = "the painting screen could not be built from the sample content";
            return;
        }
        view = controller->getView();
        view->retain();
        scene->addChild(view);
        NQPaintEngine* paint = PaintModel::sharedModel()->getDefaultPaintEngine();
        paint->setImageNamed(engine::String::create("Pintaluma/colorings/shapes/shapes0.png"),
                             engine::Point{1.5f, 1.5f}, engine::Point{width * 0.5f, height * 0.555f});
        frames(60);
        const engine::Color4B colours[] = {{230, 40, 40, 255}, {60, 180, 70, 255}, {50, 90, 210, 255}};
        for (int i = 0; i < 3; ++i)
            paint->fillColorFrom(engine::Point{width * (0.2f + 0.3f * i), height * 0.7f}, colours[i]);
        frames(30);
        ok = true;
    }
    ~Screen() {
        if (view != nullptr) {
            view->removeFromParent(true);
            view->release();
        }
        if (scene != nullptr) scene->release();
        engine::AutoreleasePool::current().drain();
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::instance().mainLoop(1.0f / 60);
    }
};

void BM_PaintSave(benchmark::State& state) {
    const int width = int(state.range(0)), height = int(state.range(1));
    Screen screen(width, height);
    if (!screen.ok) {
        state.SkipWithError(screen.error.c_str());
        return;
    }
    PaintSceneViewController* controller = screen.view->getViewController();
    const std::string ours = screen.folder + "/tmp.jpg";
    const std::string floorFile = screen.folder + "/floor.jpg";
    engine::Node* menus = screen.view->getMenusNode();
    bench::versus(
        state,
        [&] {
            engine::RenderTexture* target = controller->snapshot();
            if (target == nullptr || !target->saveToFile(ours)) state.SkipWithError("the save's file was not written");
            engine::AutoreleasePool::current().drain();
        },
        [&] {
            engine::RenderTexture* target = engine::RenderTexture::create(width, height);
            menus->setVisible(false);
            target->beginWithClear(1, 1, 1, 1);
            target->drawNode(screen.view);
            target->end();
            menus->setVisible(true);
            engine::Image* image = target->createImage();
            if (image == nullptr || !writeJpeg(floorFile, image->getData(), image->getWidth(), image->getHeight()))
                state.SkipWithError("the floor's file was not written");
            engine::AutoreleasePool::current().drain();
        });
    androidlog::clear();
    engine::Log::clear();
}

} // namespace

BENCHMARK(BM_PaintSave)
    ->Name("PaintSave")
    ->Args({1024, 768})
    ->Args({2048, 1536})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
