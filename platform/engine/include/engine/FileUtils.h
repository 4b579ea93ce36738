// Finding and reading the app's files.
//
// Names are resolved against the content root (the app's assets folder:
// $PET_CONTENT_DIR when set, else "content", until the host sets another)
// and its search paths, tried in order. A search path may be relative to the
// content root or absolute; the default list is one empty path (the root
// itself). Absolute names are used as they stand.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();
    // Back to the defaults above (for tests).
    static void resetForTests();

    void setContentRoot(const std::string& folder);
    const std::string& contentRoot() const { return m_root; }

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(const std::string& path);
    const std::vector<std::string>& searchPaths() const { return m_searchPaths; }

    // The path of the first existing candidate (file or folder) for name;
    // when none exists, name itself (so the later open fails and reports
    // it). Empty stays empty.
    std::string fullPathForFilename(const std::string& name) const;
    // True when name resolves to an existing regular file.
    bool isFileExist(const std::string& name) const;
    // True when name resolves to an existing folder.
    bool isDirectoryExist(const std::string& name) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // The folder part of a path with its trailing "/" ("" for a bare name).
    static std::string folderOf(const std::string& path);
    // The file name's extension with its dot, in lower case ("" when none).
    static std::string lowerExtension(const std::string& path);

    // Reads the whole file that name resolves to. On failure returns false,
    // logs, and leaves out empty.
    bool readFile(const std::string& name, std::vector<unsigned char>& out) const;
    bool readText(const std::string& name, std::string& out) const;

    // A folder the app may write to (settings files); defaults to the system's
    // temporary folder.
    const std::string& writablePath() const { return m_writable; }
    void setWritablePath(const std::string& folder) { m_writable = folder; }

private:
    FileUtils();
    std::string m_root;
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
};

} // namespace engine
