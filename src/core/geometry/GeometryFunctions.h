// Free geometry functions over the engine's types.
#pragma once

#include "engine/AffineTransform.h"
#include "engine/Point.h"
#include "engine/Rect.h"

// Grown by amount in each dimension about its centre.
engine::Rect rectIncrease(const engine::Rect& rect, float amount);
// (a·x + c·y + tx, b·x + d·y + ty), computed in double precision.
engine::Point PointApplyAffineTransform(const engine::Point& point, const engine::AffineTransform& t);
// The bounding box of the four transformed corners.
engine::Rect RectApplyAffineTransform(const engine::Rect& rect, const engine::AffineTransform& t);
// Even-odd rule over count vertices (the last joins the first).
bool pointInPolygon(int count, const engine::Point& point, const engine::Point* vertices);
// Distance at most radius.
bool pointInCircle(const engine::Point& center, const engine::Point& point, float radius);
