// Pictures of the running scene: the same visit pass a frame makes, drawn
// on the CPU rasteriser into a picture of the view's frame size in pixels
// (the window's points stretched to the frame on each axis, as the screen
// shows them).
//
// The screen starts black and has no transparency: the picture's alpha is
// 255 everywhere. Nothing else changes: no timers or actions run, no frame
// is counted. The same scene always gives the same bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DrawRecording;
class Image;

// The running scene as an image, first row at the top (autoreleased); null
// (with a log line) without a running scene or window.
Image* captureScreen();
// captureScreen() saved as PNG or JPEG by the path's extension; false with
// a log line on failure. A PNG is drawn and written a band of rows at a
// time, so the whole picture is never held.
bool saveScreenshot(const std::string& path);

// The running scene visited once, its drawing kept as a list, and drawn a
// band of rows at a time on request: the rows are the bytes captureScreen()
// gives for them, without a picture of the whole screen. Nothing may run
// between the visit and the last band (the list points at the scene's
// textures, which it holds).
class ScreenRows {
public:
    // Visits the running scene; empty (with a log line) without a running
    // scene or window.
    ScreenRows();
    ~ScreenRows();
    ScreenRows(const ScreenRows&) = delete;
    ScreenRows& operator=(const ScreenRows&) = delete;

    bool empty() const { return !m_drawing; }
    // The picture's size in pixels (0 when empty).
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Rows top <= row < top + count (counted from the top, held inside the
    // picture), first row at the top, RGBA with alpha 255.
    std::vector<std::uint8_t> rows(int top, int count) const;

private:
    std::unique_ptr<DrawRecording> m_drawing;
    int m_width = 0, m_height = 0;
    float m_scaleX = 1, m_scaleY = 1;
};

} // namespace engine
