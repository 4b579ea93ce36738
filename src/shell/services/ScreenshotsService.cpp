#include "shell/services/ScreenshotsService.h"

#include "core/log/qvLog.h"
#include "nqs/jni/ServiceMethod.h"
#include "shell/services/AlertUtils.h"

#include <engine/Director.h>
#include <engine/RenderTexture.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace {

// A render texture needs at least one whole point each way.
bool hasPixels(float width, float height) { return std::lround(width) >= 1 && std::lround(height) >= 1; }

} // namespace

bool ScreenshotsService::takeAsJpegFile(const engine::Rect& rect, const engine::Size& size, const std::string& path) {
    engine::Director& director = engine::Director::instance();
    const engine::Size window = director.getWinSize();
    const engine::Rect area(rect.origin.x * window.width / 100.0f, rect.origin.y * window.height / 100.0f,
                            rect.size.width * window.width / 100.0f, rect.size.height * window.height / 100.0f);
    engine::Scene* scene = director.getRunningScene();
    if (!scene || !hasPixels(area.size.width, area.size.height) || !hasPixels(size.width, size.height)) {
        qvLog(QvLogLevel::Error, "QV", "ScreenshotsService::takeAsJpegFile failed to take screen shot into %s",
              path.c_str());
        return false;
    }

    engine::RenderTexture* whole = engine::RenderTexture::create(static_cast<int>(std::lround(area.size.width)),
                                                                 static_cast<int>(std::lround(area.size.height)));
    engine::RenderTexture* scaled = engine::RenderTexture::create(static_cast<int>(std::lround(size.width)),
                                                                  static_cast<int>(std::lround(size.height)));
    if (!whole || !scaled) {
        qvLog(QvLogLevel::Error, "QV", "ScreenshotsService::takeAsJpegFile failed to take screen shot into %s",
              path.c_str());
        return false;
    }
    const engine::Point scenePosition = scene->getPosition();
    scene->setPosition(scenePosition.x - area.origin.x, scenePosition.y - area.origin.y);
    whole->begin();
    whole->drawNode(scene);
    whole->end();
    scene->setPosition(scenePosition);

    engine::Sprite* picture = engine::Sprite::createWithTexture(whole->getTexture());
    picture->setFlipY(true);
    picture->setPosition(size.width / 2, size.height / 2);
    const float scaleX = size.width / area.size.width;
    const float scaleY = size.height / area.size.height;
    picture->setScaleX(scaleX);
    picture->setScaleY(scaleY);
    qvLog(QvLogLevel::Debug, "QV", "ScreenshotsService::takeAsJpegFile scaling by %f, %f", scaleX, scaleY);

    scaled->begin();
    scaled->drawNode(picture);
    scaled->end();
    if (!scaled->saveToFile(path)) {
        qvLog(QvLogLevel::Error, "QV", "ScreenshotsService::takeAsJpegFile failed to take screen shot into %s",
              path.c_str());
        return false;
    }
    qvLog(QvLogLevel::Debug, "QV", "ScreenshotsService::takeAsJpegFile took screen shot into %s", path.c_str());
    return true;
}

void ScreenshotsService::takeIntoCameraRoll(const engine::Rect& rect) {
    AlertUtils::saveToPhotoGallery(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, nullptr);
}

void ScreenshotsService::copyFile(const std::string& from, const std::string& to) {
    NQS::jni::MissingLines missing;
    missing.classMissing = "ScreenshotsService::copyFile: ERROR repositoryServiceClass is null\n";
    missing.objectMissing = "ScreenshotsService::copyFile: ERROR repositoryService is null\n";
    missing.methodMissing = "ScreenshotsService::copyFile: ERROR createDirMethod is null\n";
    missing.level = QvLogLevel::Error;
    NQS::jni::ServiceMethod call("com/brevlin/mobile/services/RepositoryService", "copyFile",
                                 "(Ljava/lang/String;Ljava/lang/String;)V", missing);
    call.callVoid(call.string(from), call.string(to));
}

engine::Rect getLayerRect(engine::Node* node) {
    if (!node) return engine::Rect();
    const engine::Size window = engine::Director::instance().getWinSize();
    float minX = window.width, minY = window.height, maxX = 0, maxY = 0;
    bool anyVisible = false;
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        anyVisible = true;
        const engine::Rect box = child->boundingBox();
        if (box.getMaxY() <= window.height) maxY = std::max(maxY, box.getMaxY());
        minY = std::min(minY, box.getMinY());
        if (box.getMaxX() <= window.width) maxX = std::max(maxX, box.getMaxX());
        minX = std::min(minX, box.getMinX());
    }
    // Nothing visible, or only children beyond the window's top or right
    // edge on an axis: no rectangle covers them within the window.
    if (!anyVisible || maxX < minX || maxY < minY) return engine::Rect();
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

void visitLayerOnTexture(engine::RenderTexture* texture, engine::Node* node, bool atScaleOne, bool atOrigin,
                         const engine::Rect* rect) {
    if (!texture || !node) return;
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    const engine::Point position = node->getPosition();
    if (atScaleOne) node->setScale(1.0f);
    if (atOrigin) node->setPosition(rect ? -rect->origin.x : 0.0f, rect ? -rect->origin.y : 0.0f);
    texture->drawNode(node);
    if (atScaleOne) {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }
    if (atOrigin) node->setPosition(position);
}
