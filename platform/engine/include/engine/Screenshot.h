// Pictures of the running scene: the same visit pass a frame makes, drawn
// on the CPU rasteriser into a picture of the view's frame size in pixels
// (the window's points stretched to the frame on each axis, as the screen
// shows them).
//
// The screen starts black and has no transparency: the picture's alpha is
// 255 everywhere. Nothing else changes: no timers or actions run, no frame
// is counted. The same scene always gives the same bytes.
#pragma once

#include <string>

namespace engine {

class Image;

// The running scene as an image, first row at the top (autoreleased); null
// (with a log line) without a running scene or window.
Image* captureScreen();
// captureScreen() saved as PNG or JPEG by the path's extension; false with
// a log line on failure.
bool saveScreenshot(const std::string& path);

} // namespace engine
