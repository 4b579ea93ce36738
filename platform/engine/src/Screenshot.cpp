#include "engine/Screenshot.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PixelCanvas.h"
#include "engine/Scene.h"

namespace engine {

Image* captureScreen() {
    Director& director = Director::instance();
    Scene* scene = director.getRunningScene();
    const GLView* view = director.getOpenGLView();
    const Size points = director.getWinSize();
    if (!scene || !view || points.width <= 0 || points.height <= 0) {
        Log::write("captureScreen: no running scene to capture");
        return nullptr;
    }
    // The frame as the screen shows it: world points stretched to its pixels.
    const Size frame = view->getFrameSize();
    PixelCanvas canvas(int(frame.width), int(frame.height));
    canvas.setPixelsPerPoint(frame.width / points.width, frame.height / points.height);
    canvas.clear(Color4B{0, 0, 0, 255});
    scene->visit(canvas, AffineTransform::identity());
    std::vector<std::uint8_t> rows = canvas.topFirstRows();
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    return Image::createWithRawData(rows.data(), canvas.width(), canvas.height(), false);
}

bool saveScreenshot(const std::string& path) {
    Image* image = captureScreen();
    return image && image->saveToFile(path);
}

} // namespace engine
