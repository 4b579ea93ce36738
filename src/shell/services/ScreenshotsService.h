// Pictures of the running scene saved to files or the gallery, the copy of a
// file through the Java side's repository, and the render helpers that draw
// a layer into a texture. GL thread.
#pragma once

#include <engine/Rect.h>
#include <engine/Size.h>

#include <string>

namespace engine {
class Node;
class RenderTexture;
} // namespace engine

class ScreenshotsService {
public:
    // A part of the screen, rect in percent of the window (x, y from the
    // bottom left, width, height), scaled to size (points) and saved to path
    // (PNG or JPEG by its extension; a relative path is inside the writable
    // folder). False (logged) for an area or a size without pixels, without
    // a running scene, or when the file could not be written.
    static bool takeAsJpegFile(const engine::Rect& rect, const engine::Size& size, const std::string& path);
    // The rectangle (points) to the gallery (AlertUtils::saveToPhotoGallery).
    static void takeIntoCameraRoll(const engine::Rect& rect);
    // Java "com/brevlin/mobile/services/RepositoryService" "copyFile".
    static void copyFile(const std::string& from, const std::string& to);
};

// The rectangle covering the node's visible children, held within the
// window at the top and right; the zero rectangle when no child is visible.
engine::Rect getLayerRect(engine::Node* node);

// Draws node into texture, which the caller has begun: at scale 1 with
// atScaleOne, at minus rect's origin with atOrigin (at (0, 0) when rect is
// null); the node's scale and position are restored afterwards. A null node
// draws nothing.
void visitLayerOnTexture(engine::RenderTexture* texture, engine::Node* node, bool atScaleOne, bool atOrigin,
                         const engine::Rect* rect);
