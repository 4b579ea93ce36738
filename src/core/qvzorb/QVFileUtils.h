// File access of the object core: file names to full paths (search paths,
// resolution directories, a file-name lookup dictionary and a cache) and
// whole-file reads, plus the property-list read and write entry points.
//
// The Android variant is the one created. It reads files by absolute path
// only: with the paths in force ("assets/" and the resolution ""), a
// relative name comes back unchanged and then cannot be read.
// GL thread only; nothing is locked.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qvzorb {

class QVArray;
class QVDictionary;

class QVFileUtils {
public:
    // The single QVFileUtilsAndroid, created and init()ed on the first call.
    static QVFileUtils* sharedFileUtils();
    static void purgeFileUtils();

    virtual ~QVFileUtils();

    virtual void purgeCachedEntries();
    // A new buffer with the whole file (free with delete[]; no terminator) and
    // its length in *size; null when the file cannot be read (*size untouched
    // by the Android variant).
    virtual unsigned char* getFileData(const char* filename, const char* mode, unsigned long* size);
    // Archives are not read through this service: always null.
    virtual unsigned char* getFileDataFromZip(const char* zipFilePath, const char* filename, unsigned long* size);
    // The file name itself when nothing is found.
    virtual std::string fullPathForFilename(const char* filename);
    virtual void loadFilenameLookupDictionaryFromFile(const char* filename);
    // dictionary: file name -> replacement file name; retained.
    virtual void setFilenameLookupDictionary(QVDictionary* dictionary);
    virtual const char* fullPathFromRelativeFile(const char* filename, const char* relativeFile);
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder);
    virtual void addSearchResolutionsOrder(const char* order);
    virtual const std::vector<std::string>& getSearchResolutionsOrder();
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    virtual void addSearchPath(const char* path);
    virtual void removeSearchPath(const char* path);
    virtual const std::vector<std::string>& getSearchPaths();
    virtual std::string getWritablePath() = 0;
    virtual bool isFileExist(const std::string& filePath) = 0;
    virtual bool isAbsolutePath(const std::string& path);
    virtual void setPopupNotify(bool notify);
    virtual bool isPopupNotify();
    virtual bool init();
    virtual std::string getNewFilename(const char* filename);
    virtual std::string getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                           const std::string& searchPath);
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& filename);
    // Property lists: the root container, owned by the caller (count 1); null
    // when there is none or the file cannot be read.
    virtual QVDictionary* createQVDictionaryWithContentsOfFile(const std::string& filename);
    virtual QVDictionary* createQVDictionaryWithContentsOfFile(const char* data, unsigned int size);
    // True when the file was saved.
    virtual bool writeToFile(QVDictionary* dict, const std::string& fullPath);
    virtual QVArray* createQVArrayWithContentsOfFile(const std::string& filename);

    void removeAllPaths();

protected:
    QVFileUtils();

    QVDictionary* m_filenameLookupDict = nullptr;           // retained; null when none
    std::vector<std::string> m_searchResolutionsOrderArray; // each empty or ending in "/"
    std::vector<std::string> m_searchPathArray;             // each ending in "/"
    std::string m_defaultResRootPath;
    std::map<std::string, std::string> m_fullPathCache; // requested name -> full path

private:
    std::string normalisedSearchPath(const char* path);
    static QVFileUtils* s_sharedFileUtils;
};

class QVFileUtilsAndroid : public QVFileUtils {
public:
    ~QVFileUtilsAndroid() override;
    bool init() override;
    unsigned char* getFileData(const char* filename, const char* mode, unsigned long* size) override;
    unsigned char* getFileDataForAsync(const char* filename, const char* mode, unsigned long* size);
    std::string getWritablePath() override;
    // Only paths beginning with "/" can exist.
    bool isFileExist(const std::string& filePath) override;
    // A leading "/" or the resource root "assets/".
    bool isAbsolutePath(const std::string& path) override;

private:
    friend class QVFileUtils;
    QVFileUtilsAndroid();
    unsigned char* doGetFileData(const char* filename, const char* mode, unsigned long* size, bool forAsync);
};

} // namespace qvzorb
