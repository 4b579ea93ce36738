// Conversions between this system's geometry and the engine's, and the
// screen-size helpers over the engine's director. GL thread only.
//
// Units: "pixels" are the frame's device pixels; "points" are the engine's
// design units (pixels divided by the content scale factor).
#pragma once

#include "core/geometry/CQVGeometry.h"
#include "engine/Point.h"
#include "engine/Rect.h"
#include "engine/Size.h"

namespace engine {
class Node;
}

class Qv2CC {
public:
    // The window size in pixels.
    static CQVSize scrn();
    static engine::Rect rect(const CQVRect& rect);
    // Records the window size in pixels (truncated) as the base resolution,
    // which the scaling functions below divide by (0 x 0 until recorded).
    static void setBaseResolution();
    static float scaleFactorX();
    static float scaleFactorY();
    static float scaleInPoints(float value);
    static float scaleXInPoints(float value);
    static float scaleYInPoints(float value);
    // Divide (multiply) by the engine's content scale factor.
    static float pixelToPoint(float value);
    static engine::Point pixelToPoint(const engine::Point& value);
    static engine::Size pixelToPoint(const engine::Size& value);
    static engine::Rect pixelToPoint(const engine::Rect& value);
    static float pointToPixel(float value);
    static engine::Point pointToPixel(const engine::Point& value);
    static engine::Size pointToPixel(const engine::Size& value);
    static engine::Rect pointToPixel(const engine::Rect& value);
};

class CC2Qv {
public:
    static CQVPoint point(const engine::Point& point);
    static CQVSize size(const engine::Size& size);
    static CQVRect rect(const engine::Rect& rect);
    // Percent (0..100) of the window's width (height) in pixels.
    static float xPointToPercentage(float x);
    static float yPointToPercentage(float y);
    // x and width as percentages of the width, y and height of the height.
    static CQVRect rectPointsToPresentage(const engine::Rect& rect);
};

class QVDirector {
public:
    // Created on the first call; never destroyed.
    static QVDirector* sharedDirector();
    CQVSize getWinSize(); // points
    CQVSize getWinSizeInPixels();
    // The running scene's child with tag 1; null when no scene runs.
    engine::Node* getMainLayer();

private:
    QVDirector() = default;
};

class CDevices {
public:
    // The window is narrower than 900 pixels.
    static bool isLowResDevice();
};

// Design points to frame pixels: x by frame width / design width, y by frame
// height / design height (design = the director's window size in points).
engine::Point PointApplyDesignToFrameResolutionTransform(const engine::Point& point);
engine::Rect RectApplyDesignToFrameResolutionTransform(const engine::Rect& rect);

// Searches the layers among node's children in order: a layer's direct child
// with the tag, else that layer's own layers, depth first. Children that are
// not layers are never descended into. Null when nothing matches.
engine::Node* getLayerByTag(engine::Node* node, int tag);
// Null for a negative tag. Otherwise the root (scene, or the main layer when
// scene is null) is searched: its direct child with the tag, else
// getLayerByTag(root, tag).
engine::Node* getChildByTag(int tag, engine::Node* scene);
