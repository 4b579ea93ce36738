/*
 * Turns the file names used by the engine into paths on disk and reads whole files. A relative
 * name is tried under each search path in order, and the first match wins. Relative search paths
 * are themselves taken from the content root. The existence checks and both readers share this
 * lookup, so they agree on which file a name means.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace engine {
namespace {

std::string defaultRoot() {
    const char* env = std::getenv("PET_CONTENT_DIR");
    // An unset variable and one set to an empty text both fall back to the folder "content" under
    // the working directory.
    return env && *env ? env : "content";
}

// An empty side gives back the other unchanged, which lets the search path "" stand for the root
// itself. "ui/" and "a.png" give "ui/a.png", without a doubled slash.
std::string join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    if (a.back() == '/') return a + b;
    return a + "/" + b;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileUtils* g_instance = nullptr;

} // namespace

FileUtils::FileUtils() : m_root(defaultRoot()), m_searchPaths{""}, m_writable("/tmp") {}

FileUtils& FileUtils::instance() {
    if (!g_instance) g_instance = new FileUtils;
    return *g_instance;
}

void FileUtils::resetForTests() {
    FileUtils& f = instance();
    // Assigns over the existing object instead of replacing it, so references handed out by
    // instance() stay valid. The environment variable is read again here.
    f = FileUtils();
}

void FileUtils::setContentRoot(const std::string& folder) { m_root = folder; }

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    m_searchPaths = std::move(paths);
    // An empty list would make the lookup skip the content root, so "" is put back.
    if (m_searchPaths.empty()) m_searchPaths.emplace_back();
}

void FileUtils::addSearchPath(const std::string& path) { m_searchPaths.push_back(path); }

// The slash is kept: "a/b.png" gives "a/", while "b.png" gives an empty text.
std::string FileUtils::folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileUtils::lowerExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder, so "v1.2/readme" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty() || isAbsolutePath(name)) return name;
    for (const std::string& sp : m_searchPaths) {
        std::string candidate = join(isAbsolutePath(sp) ? sp : join(m_root, sp), name);
        // Folders match here as well, which isDirectoryExist needs. The callers check the kind of
        // entry afterwards.
        if (exists(candidate)) return candidate;
    }
    // With no match the name goes back as it came, so a reader then tries it from the working
    // directory.
    return name;
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !name.empty() && isRegularFile(fullPathForFilename(name));
}

bool FileUtils::isDirectoryExist(const std::string& name) const {
    return !name.empty() && isDirectory(fullPathForFilename(name));
}

namespace {

// The whole of the file at path in out: its size first, then one read (the
// stream hands a read this large straight to the system). The file is read
// to its end, not to the size: one that grows or shrinks meanwhile reads as
// it then is.
template <class Bytes> bool readWhole(const std::string& name, const std::string& path, Bytes& out) {
    out.clear();
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in || !isRegularFile(path)) {
        Log::format("FileUtils: cannot open '%s'", name.c_str());
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::size_t got = 0;
    if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), size);
        got = static_cast<std::size_t>(in.gcount());
    }
    if (!in.bad()) {
        // Cuts off the unread tail when the file turned out shorter than its measured size.
        out.resize(got);
        // Whatever lies past the size it had when opened.
        in.clear();
        // A short read leaves the stream's end and fail flags set, and with them this would read
        // nothing, hence the clear just before.
        out.insert(out.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (in.bad()) {
        Log::format("FileUtils: error reading '%s'", path.c_str());
        out.clear();
        return false;
    }
    return true;
}

} // namespace

bool FileUtils::readFile(const std::string& name, std::vector<unsigned char>& out) const {
    return readWhole(name, fullPathForFilename(name), out);
}

bool FileUtils::readText(const std::string& name, std::string& out) const {
    return readWhole(name, fullPathForFilename(name), out);
}

} // namespace engine
