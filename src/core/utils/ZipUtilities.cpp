/*
 * Reads zip entries through minizip, whose handle keeps a current entry that the helpers here act
 * on. Each public function opens its own handle, moves it to an entry by name or by walking the
 * list, and then has the entry opened, read to its end and closed, in that order. One path gathers
 * the bytes in memory, the others stream them to a file. Extracting a whole archive also checks
 * each name and entry type and creates folders before it writes.
 */
#include "core/utils/ZipUtilities.h"

#include "core/log/qvLog.h"

#include <unzip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace qvUtils {

namespace {

// The largest entry read or extracted, far above any content file (images,
// sounds, property lists of a few MiB). An archive's sizes are only claims:
// nothing is allocated from them, and an entry that grows past the limit
// while it inflates is refused.
constexpr unsigned long kMaxEntryBytes = 64ul << 20;

// unique_ptr calls this only for a non-null handle, so an archive that failed to open is not
// closed.
struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

Archive openArchive(const char* zipPath) {
    if (!zipPath || zipPath[0] == '\0') return Archive();
    return Archive(unzOpen(zipPath));
}

// Copies the current entry to file in chunks; false on any read, size, CRC
// or write failure.
bool copyCurrentEntry(unzFile archive, std::FILE* file) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return false;
    // One chunk is reused for the whole entry, so memory use does not grow with the entry's size.
    std::vector<char> chunk(64 * 1024);
    unsigned long total = 0;
    bool ok = true;
    while (true) {
        const int read = unzReadCurrentFile(archive, chunk.data(), static_cast<unsigned>(chunk.size()));
        if (read < 0) {
            ok = false;
            break;
        }
        if (read == 0) break;
        total += static_cast<unsigned long>(read);
        // Tested before the write, so the chunk that crosses the limit never reaches the file.
        // 1024 full chunks make exactly 64 MiB and still pass; one byte more is refused.
        if (total > kMaxEntryBytes) {
            qvLog(QvLogLevel::Error, "QV", "Refusing an archive entry larger than %lu bytes", kMaxEntryBytes);
            ok = false;
            break;
        }
        if (std::fwrite(chunk.data(), 1, static_cast<size_t>(read), file) != static_cast<size_t>(read)) {
            ok = false;
            break;
        }
    }
    // Closing checks the entry's CRC once it was read to the end; the size
    // must be the one the archive declares too.
    unz_file_info info;
    if (ok && (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
               info.uncompressed_size != total))
        ok = false;
    // Runs after a failed read too, since the opened entry holds its own inflate state until it is
    // closed.
    if (unzCloseCurrentFile(archive) != UNZ_OK) ok = false;
    return ok;
}

// Opening with "wb" empties an existing file before the first read, so on false the path may hold
// only part of the entry.
bool writeCurrentEntryTo(unzFile archive, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = copyCurrentEntry(archive, file);
    // fclose flushes what stdio still buffers, so a full disk may show up only here.
    if (std::fclose(file) != 0) ok = false;
    return ok;
}

// The entry's whole name; false when it cannot be described.
bool currentEntry(unzFile archive, unz_file_info& info, std::string& name) {
    // The first call yields the name's length, the second fills a buffer of that size plus a
    // terminator.
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    std::vector<char> buffer(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo(archive, &info, buffer.data(), static_cast<uLong>(buffer.size()), nullptr, 0, nullptr,
                              0) != UNZ_OK)
        return false;
    // Assigned by length, not as a C string, so a zero byte inside the name survives for
    // isSafeName to find.
    name.assign(buffer.data(), info.size_filename);
    return true;
}

bool isSymbolicLink(const unz_file_info& info) {
    // The high byte of the "version made by" field names the host system, 3 being Unix; only then
    // are the upper 16 attribute bits read as a Unix mode. A mode of 0120777 masked with 0170000
    // leaves 0120000, a symbolic link.
    const unsigned long madeOnUnix = (info.version >> 8) == 3;
    const unsigned long mode = (info.external_fa >> 16) & 0170000;
    return madeOnUnix && mode == 0120000;
}

// A relative name made of plain components: no "..", no leading "/", no
// zero byte.
bool isSafeName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    // Compares whole components, so "a/.." is refused while "a..b" passes. The last round sets
    // start to size + 1, which ends the loop.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (name.compare(start, slash - start, "..") == 0) return false;
        start = slash + 1;
    }
    return true;
}

// Creates each missing folder of relative (below root); false when a
// component exists as something other than a real folder (a link included).
bool makeFolders(const std::string& root, const std::string& relative) {
    // The root is neither created nor checked here; with an empty relative path nothing is touched
    // and the result is true.
    std::string path = root;
    size_t start = 0;
    while (start < relative.size()) {
        size_t slash = relative.find('/', start);
        if (slash == std::string::npos) slash = relative.size();
        const std::string component = relative.substr(start, slash - start);
        start = slash + 1;
        if (component.empty() || component == ".") continue;
        path += "/" + component;
        struct stat info {};
        // lstat describes a link itself, where stat would follow it and let a link to a folder
        // pass as a folder.
        if (lstat(path.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) return false;
            continue;
        }
        if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// A path that does not exist yet is no link, so a new target passes.
bool isLink(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

unsigned char* ZipUtilities::getFileDataFromZip(const char* zipPath, const char* fileName, unsigned long* size) {
    if (size) *size = 0;
    if (!fileName) return nullptr;
    Archive archive = openArchive(zipPath);
    if (!archive || unzLocateFile(archive.get(), fileName, 1) != UNZ_OK) return nullptr;
    unz_file_info info;
    if (unzGetCurrentFileInfo(archive.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(archive.get()) != UNZ_OK)
        return nullptr;
    // The entry is already open here, so an oversized claim skips the read loop and still reaches
    // the close below.
    bool ok = info.uncompressed_size <= kMaxEntryBytes;
    if (!ok) {
        qvLog(QvLogLevel::Error, "QV", "Refusing archive entry %s: it claims %lu bytes, more than %lu", fileName,
              static_cast<unsigned long>(info.uncompressed_size), kMaxEntryBytes);
    }
    // Grows with what is actually read, never beyond the claimed size.
    std::vector<unsigned char> bytes;
    unsigned char chunk[64 * 1024];
    while (ok) {
        const int read = unzReadCurrentFile(archive.get(), chunk, sizeof chunk);
        // The negative result is tested first because the cast would turn it into a huge count.
        // With 100000 bytes claimed and 65536 held, a read of more than 34464 is refused before it
        // is stored.
        if (read < 0 || bytes.size() + static_cast<unsigned long>(read) > info.uncompressed_size) {
            ok = false;
            break;
        }
        if (read == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    ok = ok && bytes.size() == info.uncompressed_size;
    // The close stands first in the condition so that it runs whatever ok holds.
    if (unzCloseCurrentFile(archive.get()) != UNZ_OK || !ok) return nullptr;
    // An empty entry gives a non-null one-byte buffer with *size 0, which tells it apart from a
    // failure.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), buffer.get());
    if (size) *size = bytes.size();
    return buffer.release();
}

bool ZipUtilities::unzipFileToPath(const char* zipPath, const char* fileName, const char* path) {
    if (!fileName || !path) return false;
    Archive archive = openArchive(zipPath);
    if (!archive || unzLocateFile(archive.get(), fileName, 1) != UNZ_OK) return false;
    // The target is opened only once the entry has been found, so a wrong entry name leaves an
    // existing file untouched.
    return writeCurrentEntryTo(archive.get(), path);
}

bool ZipUtilities::unzipAllFilesToPath(const char* zipPath, const char* path) {
    if (!path) return false;
    Archive archive = openArchive(zipPath);
    unz_global_info global;
    if (!archive || unzGetGlobalInfo(archive.get(), &global) != UNZ_OK) return false;
    std::string root = path;
    while (root.size() > 1 && root.back() == '/') root.pop_back();

    int step = unzGoToFirstFile(archive.get());
    while (step == UNZ_OK) {
        unz_file_info info;
        std::string name;
        if (!currentEntry(archive.get(), info, name)) return false;
        if (name.compare(0, 9, "__MACOSX/") != 0) {
            if (!isSafeName(name) || isSymbolicLink(info)) {
                qvLog(QvLogLevel::Error, "QV", "Refusing unsafe archive entry %s", name.c_str());
                return false;
            }
            // "img/a.png" gives the folder "img", "a.png" gives an empty one, and "img/" gives
            // "img" with no file to write.
            const size_t slash = name.rfind('/');
            const std::string folder = slash == std::string::npos ? std::string() : name.substr(0, slash);
            if (!makeFolders(root, folder)) {
                qvLog(QvLogLevel::Error, "QV", "Cannot create the folder for archive entry %s", name.c_str());
                return false;
            }
            if (name.back() != '/') {
                const std::string target = root + "/" + name;
                // The link test must come before the write, because fopen would follow a link and
                // write to wherever it points.
                if (isLink(target) || !writeCurrentEntryTo(archive.get(), target)) {
                    qvLog(QvLogLevel::Error, "QV", "Cannot extract archive entry %s", name.c_str());
                    return false;
                }
            }
        }
        step = unzGoToNextFile(archive.get());
    }
    // Any other code means the walk broke off before the last entry.
    return step == UNZ_END_OF_LIST_OF_FILE;
}

} // namespace qvUtils
