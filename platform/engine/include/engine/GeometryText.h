// Geometry written as text: "{x,y}" for points and sizes, "{{x,y},{w,h}}"
// for rectangles. White space around numbers and braces is allowed.
#pragma once

#include "engine/Rect.h"

#include <string>

namespace engine {

// On failure these return false and leave out unchanged.
bool parsePoint(const std::string& text, Point& out);
bool parseSize(const std::string& text, Size& out);
bool parseRect(const std::string& text, Rect& out);

// Zero values for text that does not parse.
Point pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

std::string toString(const Point& p);
std::string toString(const Size& s);
std::string toString(const Rect& r);

} // namespace engine
