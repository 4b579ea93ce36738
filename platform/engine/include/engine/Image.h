// A decoded picture in memory: RGBA, 8 bits per component, rows from the top.
//
// PNG and JPEG files are read with libpng and libjpeg (the format is told
// by the file's first bytes, not its name). The pixels are always held as
// RGBA8888 (JPEG pixels get alpha 255); hasAlpha() says whether the source
// had an alpha channel.
#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct png_struct_def;
struct png_info_def;

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg, Raw };

class Image : public Object {
public:
    // Each init returns false with a log line, leaving the image as it was,
    // when the data cannot be decoded.
    bool initWithImageFile(const std::string& nameOrPath);
    bool initWithImageData(const unsigned char* data, std::size_t size);
    // Takes width × height RGBA8888 pixels, first row at the top.
    bool initWithRawData(const unsigned char* rgba, int width, int height, bool hasAlpha = true);
    // As above, taking the pixels over without a copy; rgba must hold
    // exactly width × height × 4 bytes.
    bool initWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool hasAlpha = true);

    // Autoreleased, or null when the init fails.
    static Image* createWithFile(const std::string& nameOrPath);
    static Image* createWithRawData(const unsigned char* rgba, int width, int height, bool hasAlpha = true);
    static Image* createWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool hasAlpha = true);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    int getBitsPerComponent() const { return 8; }
    bool hasAlpha() const { return m_hasAlpha; }
    ImageFormat getSourceFormat() const { return m_format; }
    // width × height × 4 bytes, RGBA, first row at the top.
    const std::vector<std::uint8_t>& getData() const { return m_pixels; }
    std::vector<std::uint8_t>& data() { return m_pixels; }
    // The pixel at (x, y), y from the top; out of range gives 0.
    std::uint32_t pixelAt(int x, int y) const; // 0xRRGGBBAA

    // Saves as PNG or JPEG, chosen by the extension (".png", ".jpg",
    // ".jpeg", any case). JPEG drops alpha. False with a log line on failure.
    bool saveToFile(const std::string& path) const;
    bool saveToFile(const std::string& path, int jpegQuality) const;

private:
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = false;
    ImageFormat m_format = ImageFormat::Unknown;
    std::vector<std::uint8_t> m_pixels;
};

// A PNG file written a row at a time (RGBA8888, first row at the top), with
// the settings Image::saveToFile uses, so the same rows give the same file
// without the picture ever held whole.
class PngRowWriter {
public:
    PngRowWriter() = default;
    ~PngRowWriter(); // an unfinished file is closed and removed
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // Creates the file and writes its header; false with a log line.
    bool open(const std::string& path, int width, int height);
    // The next row, width × 4 bytes; false with a log line once writing has
    // failed (no later row is written).
    bool writeRow(const std::uint8_t* rgba);
    // After the last row: the file ended and closed. False with a log line
    // (and the file removed) when a write failed or rows are missing.
    bool finish();

private:
    void abandon();

    png_struct_def* m_png = nullptr;
    png_info_def* m_info = nullptr;
    std::FILE* m_file = nullptr;
    std::string m_path;
    int m_rowsLeft = 0;
    bool m_failed = false;
};

} // namespace engine
