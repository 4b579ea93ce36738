// The content manager: turns a resource name used in code or configuration
// ("gameData/GameData.plist", a layout, a sprite sheet, a sound) into the path
// of the file to open, and reaches the app's folders and a few switches of the
// engine's Java activity. Everything goes through the Java side anew on each
// call; nothing is cached. GL thread.
#pragma once

#include <set>
#include <string>

namespace NQS {

class CMService {
public:
    // Process-wide: a plain CMService on first use unless setInstance gave another.
    static CMService* instance();
    // Replaces the instance (a subclass may resolve names differently); the
    // caller keeps ownership. Null restores the plain one.
    static void setInstance(CMService* service);

    virtual ~CMService();
    // Log only; nothing changes.
    virtual void deleteDirectoryInDocumentsDir(const std::string& relativeDirPath);

    // Resolution ---------------------------------------------------------
    // instance()->resolveFilename(path, false).
    static std::string lookForFile(const std::string& path);
    // The full path, the name unchanged when the app's assets hold it, or empty
    // when the file is nowhere. Data files (dataFile, or a path containing
    // ".xml", ".csv", ".manifest" or ".lua" anywhere) are resolved by the Java
    // side as a whole; anything else is looked for as the current language's
    // variant, then in the assets, then in the external files folder.
    virtual std::string resolveFilename(const std::string& path, bool dataFile);

    // Folders and files --------------------------------------------------
    // The app's external files folder (downloads); empty on failure.
    static std::string getDocumentsDir();
    // getDocumentsDir() + "/" + name.
    static std::string getDocumentsFile(const std::string& name);
    // getDocumentsDir() + "/" + name + ".3gp".
    static std::string getDocumentsSoundFile(const std::string& name);
    static std::string getResourcePath();
    static std::string getCacheDirPath();
    static std::string getBundleID();
    static std::string getFileContent(const std::string& path);
    // A full path (beginning with "/"): whether the file opens for reading.
    // Any other name: whether the app's assets hold it (asked of Java).
    static bool checkFileExistence(const std::string& path);
    // Always true (the flag is not used).
    static bool createDir(const std::string& path, bool flag);
    static bool deleteFile(const std::string& path);
    static void renameFile(const std::string& from, const std::string& to);
    static bool copyFile(const std::string& from, const std::string& to, bool flag);
    // Always true.
    static bool deleteFolder(const std::string& path);
    // Entry names of the folder matching the filter; empty on failure.
    static std::set<std::string> getDirContents(const std::string& folder, const std::string& filter);
    // The decoded image's pixels: width x height x 4 bytes, red, green, blue,
    // alpha, rows from the top, with width and height in pixels. A new buffer
    // the caller frees with free(); null (logged) when the image cannot be read.
    static unsigned char* getBitMapRawData(const std::string& path, int& width, int& height);

    // Log only; nothing changes.
    virtual bool isFileExist(const std::string& path, const std::string& filename); // true
    virtual bool saveFileToDocumentsDir(const std::string& data, const std::string& path,
                                        const std::string& filename); // false
    static void publishResourceWithKey(const std::string& path, const std::string& key);
    static void setKeyboardEnabled(bool enabled);
    static void deleteSoundFiles();

    // Platform -----------------------------------------------------------
    // Posts name to the Java notification service (for example "removeView");
    // data is ignored and the native notification centre is not involved.
    static void sendToNotificationCenter(const std::string& name, void* data = nullptr);
    static bool canSave();
    static bool isAndroid() { return true; }

    // The engine's Java activity.
    static void setMultipleTouchEnabled(bool enabled);
    static bool isMultipleTouchEnabled();
    // 1 when the back key now closes the app, 0 when the game handles it.
    static void setState(int state);
    static void exitApp();
    // The activity finishes the app after its pending callbacks.
    static void exitAppAfterCallback();
    static void checkAppPermissions();
    static void backButtonOldBehavior();
    static void initProductsIfNeeded();

protected:
    CMService() = default;
};

} // namespace NQS
