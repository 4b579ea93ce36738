/*
 * Decodes PNG and JPEG data into RGBA pixels, four bytes each with the top row first, and saves
 * them in either format. Image recognises the format by its leading bytes, decodes into local
 * storage and replaces its own state only on success. PngRowWriter saves a picture that need not
 * be in memory as a whole: open, one writeRow for each row, then finish. libjpeg and the row
 * writer's libpng calls report errors by longjmp, so small helpers set up the place to return to.
 */
#include "engine/Image.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

// The largest picture decoded (8192 x 8192, 256 MB of RGBA): a header that
// claims more is refused rather than allocated.
constexpr unsigned long long kMaxImagePixels = 1ull << 26;

// The limit is on the product, not on each side: 16384 x 4096 is exactly 2^26 pixels and passes.
// The 64-bit parameters keep the product of two 32-bit sides from overflowing.
bool sizeAllowed(unsigned long long width, unsigned long long height, const char* kind) {
    if (width * height <= kMaxImagePixels) return true;
    Log::format("Image: %s of %llu x %llu pixels is too large", kind, width, height);
    return false;
}

bool decodePng(const unsigned char* data, std::size_t size, std::vector<std::uint8_t>& out, int& w, int& h,
               bool& alpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    // This reads only the header, so the dimensions can be checked before memory for the pixels is
    // allocated.
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        Log::format("Image: PNG header: %s", image.message);
        return false;
    }
    if (!sizeAllowed(image.width, image.height, "PNG")) {
        png_image_free(&image);
        return false;
    }
    alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0; // set for an alpha channel or a tRNS chunk
    // Asks libpng to convert whatever the file holds to 8-bit RGBA. It overwrites the field that
    // described the file, so alpha has to be read before it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which is the layout Image uses.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Log::format("Image: PNG data: %s", image.message);
        png_image_free(&image);
        return false;
    }
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    // The caller's buffer is touched only here, after the decode has succeeded.
    out.swap(pixels);
    return true;
}

// mgr must stay the first member: libjpeg holds a pointer to it, and jpegErrorExit casts that
// pointer back to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that this handler does not return. The message is formatted into err first,
// because the caller logs it after the jump, when the libjpeg object may already be destroyed.
void jpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

void jpegQuiet(j_common_ptr, int) {}

// Makes libjpeg report errors through err (a longjmp to its jump buffer)
// and stay quiet about warnings.
jpeg_error_mgr* useJpegErrors(JpegError& err) {
    // This fills in the defaults, whose error_exit ends the process, so the replacements have to
    // be set after it.
    jpeg_error_mgr* mgr = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegQuiet;
    return mgr;
}

// These two are kept free of C++ objects with destructors: longjmp skips
// them. Each arms the jump buffer for the libjpeg calls it makes.
bool readJpegHeader(const unsigned char* data, std::size_t size, JpegError& err, jpeg_decompress_struct& info) {
    // setjmp gives 0 when it arms the buffer and 1 when jpegErrorExit jumps back, so an error in
    // the calls below comes out here as false. The buffer is valid only until this function
    // returns, which is why readJpegPixels arms it again.
    if (setjmp(err.jump)) return false;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    return true;
}

// Needs a header already read into info, and room in rgba for width * height * 4 bytes.
bool readJpegPixels(std::uint8_t* rgba, JpegError& err, jpeg_decompress_struct& info) {
    if (setjmp(err.jump)) return false;
    // Reading the header picks a default output format, so this must come after it and before
    // decompression starts. JCS_EXT_RGBA comes from libjpeg-turbo and makes the library write the
    // fourth byte as opaque alpha.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    while (info.output_scanline < info.output_height) {
        // libjpeg advances output_scanline itself as rows are delivered, so the target row is
        // taken from it instead of from a separate counter.
        JSAMPROW row = rgba + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

bool decodeJpeg(const unsigned char* data, std::size_t size, std::vector<std::uint8_t>& out, int& w, int& h) {
    jpeg_decompress_struct info;
    JpegError err;
    // The error manager must be in place before the create call, and err must live as long as
    // info, which points to it.
    info.err = useJpegErrors(err);
    jpeg_create_decompress(&info);
    if (!readJpegHeader(data, size, err, info)) {
        jpeg_destroy_decompress(&info);
        Log::format("Image: JPEG header: %s", err.message);
        return false;
    }
    if (!sizeAllowed(info.image_width, info.image_height, "JPEG")) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Sized between the two reads: no C++ allocation happens under setjmp.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(info.image_width) * info.image_height * 4);
    // No scaling is requested, so the output has the header's dimensions and fits the buffer sized
    // from them.
    const bool ok = readJpegPixels(pixels.data(), err, info);
    // Runs on success and on failure alike, as info stays owned by this function even after a jump
    // out of the helper.
    jpeg_destroy_decompress(&info);
    if (!ok) {
        Log::format("Image: JPEG data: %s", err.message);
        return false;
    }
    w = static_cast<int>(info.image_width);
    h = static_cast<int>(info.image_height);
    out.swap(pixels);
    return true;
}

// The caller keeps ownership of info and file and has to release both, whatever this returns.
bool writeJpeg(const std::string& path, const std::vector<std::uint8_t>& rgba, int w, int h, int quality,
               JpegError& err, jpeg_compress_struct& info, std::FILE* file) {
    if (setjmp(err.jump)) return false;
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that is set before them. The quality comes
    // after, or the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression only reads the row. The alpha byte is
        // ignored, since JPEG stores no transparency.
        JSAMPROW row = const_cast<JSAMPROW>(rgba.data() + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

// An error handler of libpng must not return either, so it logs the message and jumps to the point
// armed last by startPng, writePngRow or endPng.
void pngError(png_structp png, png_const_charp message) {
    Log::format("Image: PNG: %s", message);
    png_longjmp(png, 1);
}

void pngQuiet(png_structp, png_const_charp) {}

// These are kept free of C++ objects with destructors: longjmp skips them.
// Each arms the jump buffer for the libpng calls it makes.
bool startPng(png_structp png, png_infop info, std::FILE* file, int width, int height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    // Speed over size, as the whole picture's save.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_NO_FILTERS);
    png_set_compression_level(png, 3);
    return true;
}

bool writePngRow(png_structp png, const std::uint8_t* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_row(png, row);
    return true;
}

bool endPng(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_write_end(png, info);
    return true;
}

} // namespace

// A writer dropped before finish() takes its partial file with it.
PngRowWriter::~PngRowWriter() { abandon(); }

// Safe to call repeatedly, as each handle is cleared once released. The file is removed only while
// m_file is open, so one that finish() has completed stays on disk.
void PngRowWriter::abandon() {
    if (m_png) png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
    m_png = nullptr;
    m_info = nullptr;
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
        std::remove(m_path.c_str());
    }
}

bool PngRowWriter::open(const std::string& path, int width, int height) {
    // A picture still being written is discarded, and its file removed, before the new one starts.
    abandon();
    // Stays set until the last step of open(), so after an early return writeRow and finish refuse
    // to work.
    m_failed = true;
    m_path = path;
    if (width <= 0 || height <= 0) {
        Log::format("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    m_file = std::fopen(path.c_str(), "wb");
    if (!m_file) {
        Log::format("Image: cannot write '%s'", path.c_str());
        return false;
    }
    m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngQuiet);
    if (m_png) m_info = png_create_info_struct(m_png);
    if (!m_png || !m_info || !startPng(m_png, m_info, m_file, width, height)) {
        Log::format("Image: cannot write '%s'", path.c_str());
        abandon();
        return false;
    }
    m_rowsLeft = height;
    m_failed = false;
    return true;
}

bool PngRowWriter::writeRow(const std::uint8_t* rgba) {
    // The checks run from left to right, so libpng is reached only with a usable writer and a row
    // still due. One row too many also marks the picture as failed, and finish() then removes the
    // file.
    if (m_failed || !m_png || m_rowsLeft <= 0 || !writePngRow(m_png, rgba)) {
        // Only the first failure is logged; later rows are refused silently.
        if (!m_failed) Log::format("Image: cannot write '%s'", m_path.c_str());
        m_failed = true;
        return false;
    }
    --m_rowsLeft;
    return true;
}

bool PngRowWriter::finish() {
    // The row count must match the height given to open() exactly. A picture with rows missing is
    // treated as failed and not ended.
    bool ok = !m_failed && m_png && m_rowsLeft == 0 && endPng(m_png, m_info);
    if (m_png) png_destroy_write_struct(&m_png, &m_info);
    m_png = nullptr;
    m_info = nullptr;
    if (m_file) {
        // fclose stands first so that the file is closed even after a failure. Its result counts
        // because buffered data may reach the disk only here, for example when the disk is full.
        ok = std::fclose(m_file) == 0 && ok;
        m_file = nullptr;
        if (!ok) std::remove(m_path.c_str());
    }
    if (!ok) Log::format("Image: cannot write '%s'", m_path.c_str());
    // The writer is closed now: further rows and a second finish() fail until open() is called
    // again.
    m_failed = true;
    return ok;
}

bool Image::initWithImageFile(const std::string& nameOrPath) {
    std::vector<unsigned char> bytes;
    if (!FileUtils::instance().readFile(nameOrPath, bytes)) return false;
    if (!initWithImageData(bytes.data(), bytes.size())) {
        Log::format("Image: cannot decode '%s'", nameOrPath.c_str());
        return false;
    }
    return true;
}

// The leading bytes decide the format; the file's name plays no part.
bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
    if (!data || size < 4) {
        Log::write("Image: no data");
        return false;
    }
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    bool alpha = false;
    ImageFormat format;
    // The PNG signature is eight bytes long, so the size is checked before it is compared. Shorter
    // data can still be tested for the two-byte JPEG mark.
    if (size >= 8 && png_sig_cmp(data, 0, 8) == 0) {
        format = ImageFormat::Png;
        if (!decodePng(data, size, pixels, w, h, alpha)) return false;
    } else if (data[0] == 0xFF && data[1] == 0xD8) {
        format = ImageFormat::Jpeg;
        if (!decodeJpeg(data, size, pixels, w, h)) return false;
    } else {
        Log::write("Image: neither PNG nor JPEG data");
        return false;
    }
    // Reached only after a complete decode, so a failed load leaves the earlier picture as it was.
    // For JPEG alpha is still false here.
    m_pixels.swap(pixels);
    m_width = w;
    m_height = h;
    m_hasAlpha = alpha;
    m_format = format;
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height, bool hasAlpha) {
    if (!rgba || width <= 0 || height <= 0) {
        Log::format("Image: bad raw data (%d x %d)", width, height);
        return false;
    }
    // Copies width * height * 4 bytes. The pointer carries no length, so the caller must guarantee
    // that many. Multiplying as size_t keeps a large picture from overflowing int.
    m_pixels.assign(rgba, rgba + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    m_width = width;
    m_height = height;
    m_hasAlpha = hasAlpha;
    m_format = ImageFormat::Raw;
    return true;
}

// Takes over the caller's buffer without copying the pixels. The size must match exactly, and a
// refused vector is left with its owner unchanged.
bool Image::initWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool hasAlpha) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::format("Image: bad raw data (%d x %d)", width, height);
        return false;
    }
    m_pixels = std::move(rgba);
    m_width = width;
    m_height = height;
    m_hasAlpha = hasAlpha;
    m_format = ImageFormat::Raw;
    return true;
}

Image* Image::createWithFile(const std::string& nameOrPath) {
    return createAutoreleased(new Image, [&](Image& i) { return i.initWithImageFile(nameOrPath); });
}

Image* Image::createWithRawData(const unsigned char* rgba, int width, int height, bool hasAlpha) {
    return createAutoreleased(new Image, [&](Image& i) { return i.initWithRawData(rgba, width, height, hasAlpha); });
}

Image* Image::createWithRawData(std::vector<std::uint8_t>&& rgba, int width, int height, bool hasAlpha) {
    return createAutoreleased(new Image,
                              [&](Image& i) { return i.initWithRawData(std::move(rgba), width, height, hasAlpha); });
}

// Packs a pixel as 0xRRGGBBAA: the bytes 11, 22, 33, FF in hexadecimal give 0x112233FF. A position
// outside the picture gives 0, which looks the same as a fully transparent black pixel.
std::uint32_t Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    const std::uint8_t* p =
        &m_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool Image::saveToFile(const std::string& path) const { return saveToFile(path, 90); }

bool Image::saveToFile(const std::string& path, int jpegQuality) const {
    if (m_pixels.empty()) {
        Log::format("Image: nothing to save to '%s'", path.c_str());
        return false;
    }
    // The extension picks the format, whatever the picture was loaded from, and its case does not
    // matter. jpegQuality has no effect on a PNG.
    const std::string ext = FileUtils::lowerExtension(path);
    if (ext == ".png") {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(m_width);
        image.height = static_cast<png_uint_32>(m_height);
        image.format = PNG_FORMAT_RGBA;
        // Speed over size: a full-screen picture compressed hard took about
        // 50 ms, a fifth of the host's run, for a file under a megabyte either way.
        image.flags = PNG_IMAGE_FLAG_FAST;
        if (!png_image_write_to_file(&image, path.c_str(), 0, m_pixels.data(), 0, nullptr)) {
            Log::format("Image: cannot write '%s': %s", path.c_str(), image.message);
            return false;
        }
        return true;
    }
    if (ext == ".jpg" || ext == ".jpeg") {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            Log::format("Image: cannot write '%s'", path.c_str());
            return false;
        }
        jpeg_compress_struct info;
        JpegError err;
        info.err = useJpegErrors(err);
        jpeg_create_compress(&info);
        // Quality outside 1 to 100 is pulled to the nearer end, so 0 becomes 1 and 150 becomes
        // 100.
        bool ok = writeJpeg(path, m_pixels, m_width, m_height, std::clamp(jpegQuality, 1, 100), err, info, file);
        jpeg_destroy_compress(&info);
        // Closed whether or not the write worked. A failed close counts as a failed save, since
        // the last buffered bytes are written at that point.
        bool closed = std::fclose(file) == 0;
        if (!ok || !closed) {
            // err.message is filled only by a libjpeg error, so a failure of the close alone needs
            // its own text.
            Log::format("Image: cannot write '%s': %s", path.c_str(), ok ? "close failed" : err.message);
            return false;
        }
        return true;
    }
    Log::format("Image: unknown extension of '%s' (use .png, .jpg or .jpeg)", path.c_str());
    return false;
}

} // namespace engine
