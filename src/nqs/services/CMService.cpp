/*
 * Answers file, path and application requests by calling the Java side over JNI. Callers get the
 * service from instance(), which gives the replacement set through setInstance or else a plain
 * service built on first use. File requests go to the Java repository service, either through a
 * RepositoryService object or through a ServiceMethod built for the single call. Application
 * requests go to static methods of the engine's activity through callActivity. A ServiceMethod has
 * to be checked, by ok() or by its result, before its answer is used.
 */
#include "nqs/services/CMService.h"

#include "nqs/jni/JniHelper.h"
#include "nqs/jni/ServiceMethod.h"
#include "nqs/jni/VMService.h"
#include "core/log/qvLog.h"
#include "core/qvzorb/QVFileUtils.h"
#include "core/testing/ResetForTests.h"
#include "nqs/services/RepositoryService.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace NQS {

namespace {

// Class names in the slash form that JNI expects. These, the method names and the signature
// strings below must match the Java classes exactly: the compiler can't check them, and a mismatch
// shows only when the method is looked up at run time.
constexpr const char* kRepository = "com/brevlin/mobile/services/RepositoryService";
constexpr const char* kActivity = "org/engine2d/lib/EngineActivity";

// Not owned: setInstance overwrites it without deleting the old one, so whoever sets a service
// must keep it alive as long as it is in use.
CMService* g_replacement = nullptr;

// Back to the plain service, as at load.
const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::CMService", [] { g_replacement = nullptr; });

// Adds nothing, so the plain service behaves just as CMService itself does.
class PlainCMService : public CMService {};

CMService* plainInstance() {
    // Built once, on the first call, and never deleted, so it stays usable while other static
    // objects are being destroyed at exit.
    static CMService* service = new PlainCMService();
    return service;
}

// Looks for the text anywhere in the path, not just at its end, and with exact case:
// "levels.xml.bak" counts as a data file, "LEVELS.XML" does not.
bool isDataFile(const std::string& path) {
    for (const char* kind : {".xml", ".csv", ".manifest", ".lua"}) {
        if (path.find(kind) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Error lines of a repository wrapper, such as
// "CMService::createDir: ERROR createDirMethod is null\n".
jni::NamedMissingLines repositoryLines(const std::string& operation, const char* end = "\n") {
    return {"CMService::" + operation + ": ", "repositoryServiceClass", "repositoryService", operation + "Method", end};
}

// A static void method of the engine's activity, with the entry, exit and
// error lines of owner::operation (such as "CMService::setState --->").
template <typename... Args>
void callActivity(const char* owner, const char* operation, const char* method, const char* signature,
                  const std::string& methodName, QvLogLevel level, Args... args) {
    // Written even when the method can't be found. The exit line follows only a call that was
    // made, so an entry line without its exit line points to a failed lookup.
    qvLog(QvLogLevel::Debug, "QV", "%s::%s --->", owner, operation);
    jni::ServiceMethod call(kActivity, method, signature,
                            jni::NamedMissingLines(std::string(owner) + "::" + operation + ": ", "activity class", "",
                                                   methodName, "", level),
                            jni::ServiceMethod::Static);
    if (!call.ok()) {
        return;
    }
    // The arguments go on as given, so callers must pass values that fit the signature: a jint for
    // "(I)V", JNI_TRUE or JNI_FALSE for "(Z)V".
    call.callVoid(args...);
    qvLog(QvLogLevel::Debug, "QV", "%s::%s <---", owner, operation);
}

// A static "()V" method of the activity, logged under the operation's name.
void callActivity(const char* operation, const char* method) {
    // The operation labels the log lines while the method is the Java name, and the two may
    // differ: exitApp calls exitApplication.
    callActivity("CMService", operation, method, "()V", operation, QvLogLevel::Debug);
}

} // namespace

// The replacement is looked up on every call, so a pointer kept from an earlier call does not
// follow a later setInstance.
CMService* CMService::instance() { return g_replacement != nullptr ? g_replacement : plainInstance(); }

// Null brings the plain service back.
void CMService::setInstance(CMService* service) { g_replacement = service; }

CMService::~CMService() = default;

std::string CMService::lookForFile(const std::string& path) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::lookForFile (%s) --->", path.c_str());
    // Goes through instance(), so a replacement is asked when one is set. With dataFile false, the
    // path's own text decides whether it is treated as a data file.
    return instance()->resolveFilename(path, false);
}

// Takes one of two routes. Data files are answered by the repository's resolveFilename alone.
// Other files are tried as a language variant, then as a packaged asset, then in the external
// files folder, and the first hit wins. For "img/a.png" with no variant but present in the assets,
// the answer is "img/a.png" itself.
std::string CMService::resolveFilename(const std::string& path, bool dataFile) {
    qvLog(QvLogLevel::Debug, "QV", "INFO resolveFilename(%s) --->\n", path.c_str());
    // Ends here, before any repository object is built.
    if (path.empty()) {
        qvLog(QvLogLevel::Debug, "QV", "INFO resolveFilename(%s) EMPTY PATH <---\n", path.c_str());
        return {};
    }
    RepositoryService repository;
    if (dataFile || isDataFile(path)) {
        std::string resolved = repository.resolveFilename(path);
        if (resolved.empty()) {
            qvLog(QvLogLevel::Debug, "QV", "!!INFO resolveFilename(%s) -> NULL <---\n", path.c_str());
        } else {
            qvLog(QvLogLevel::Debug, "QV", "!!INFO resolveFilename(%s) -> %s <---\n", path.c_str(), resolved.c_str());
        }
        // Returned even when empty: a data file that isn't found does not fall through to the
        // lookups below.
        return resolved;
    }
    // Must come before the asset check, or a plain asset of the same name would hide its
    // translated variant.
    std::string variant = repository.lookForLangSpecificFileName(path);
    if (!variant.empty()) {
        return variant;
    }
    if (repository.checkFileExistenceInAssets(path)) {
        // An asset keeps the path it was asked for; no folder is put in front.
        return path;
    }
    std::string external = repository.resolveFilenameInExternalFilesDir(path);
    qvLog(QvLogLevel::Debug, "QV", "INFO resolveFilename(%s) == %s", path.c_str(), external.c_str());
    // The last resort, so its answer is returned whether or not it is empty.
    return external;
}

// Works in two steps: the Java service returns a java.io.File, then getAbsolutePath is looked up
// and called on that object by hand. A failure in either step gives an empty string.
std::string CMService::getDocumentsDir() {
    qvLog(QvLogLevel::Debug, "QV", "CMService::getDocumentsDir() --->");
    jni::ServiceMethod call("com/brevlin/mobile/services/ApplicationService", "getExternalFilesDir", "()Ljava/io/File;",
                            {"CMService::getDocumentsDir: ERROR applicationServiceClass is null",
                             "CMService::getDocumentsDir: ERROR applicationService is null",
                             "CMService::getDocumentsDir: ERROR getExternalFilesDir is null"});
    jobject folder = call.callObject();
    // The only check of the call in this method, so it has to come before env() and the folder are
    // used.
    if (folder == nullptr) {
        return {};
    }
    JNIEnv* env = call.env();
    jni::LocalRef<jclass> fileClass(env, jni::findClass(env, "java/io/File"));
    if (!fileClass) {
        qvLog(QvLogLevel::Debug, "QV", "CMService::getDocumentsDir: ERROR fileClass is null");
        return {};
    }
    jmethodID absolutePath = env->GetMethodID(fileClass.get(), "getAbsolutePath", "()Ljava/lang/String;");
    if (absolutePath == nullptr) {
        // A failed GetMethodID leaves a Java exception pending, and further ordinary JNI calls are
        // not allowed until it is cleared.
        jni::clearException(env);
        qvLog(QvLogLevel::Debug, "QV", "CMService::getDocumentsDir: ERROR getAbsolutePath is null");
        return {};
    }
    auto answer = static_cast<jstring>(env->CallObjectMethod(folder, absolutePath));
    // After an exception the returned reference means nothing, so this test comes before the
    // string is read.
    if (jni::clearException(env)) {
        return {};
    }
    std::string path = getStdStringFromJStringAndFreeMemory(answer);
    qvLog(QvLogLevel::Debug, "QV", "CMService::getDocumentsDir() <---");
    return path;
}

// The slash is added here, so the name comes without one: folder "/data/files" and "a.txt" give
// "/data/files/a.txt".
std::string CMService::getDocumentsFile(const std::string& name) { return getDocumentsDir() + "/" + name; }

std::string CMService::getDocumentsSoundFile(const std::string& name) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::getDocumentsSoundFile start\n");
    // The extension is added here too, so "take1" becomes "take1.3gp" inside the documents folder.
    std::string path = getDocumentsDir() + "/" + name + ".3gp";
    qvLog(QvLogLevel::Debug, "QV", "CMService::getDocumentsSoundFile end %s\n", path.c_str());
    return path;
}

std::string CMService::getResourcePath() {
    qvLog(QvLogLevel::Debug, "QV", "CMService::getResourcePath --->");
    RepositoryService repository;
    std::string path = repository.getResourcePath();
    qvLog(QvLogLevel::Debug, "QV", "CMService::getResourcePath %s <---", path.c_str());
    return path;
}

std::string CMService::getCacheDirPath() {
    qvLog(QvLogLevel::Debug, "QV", "CMService::getCacheDirPath() -->\n");
    jni::ServiceMethod call(kRepository, "getCacheDirPath", "()Ljava/lang/String;", repositoryLines("getCacheDirPath"));
    if (!call.ok()) {
        return {};
    }
    jobject answer = call.callObjectOwned();
    // Separate from the ok() test above: here the method exists and was called but returned null,
    // which must not reach the string conversion.
    if (answer == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "CMService::getCacheDirPath() is NULL !!!!!!!!!<--\n");
        return {};
    }
    std::string path = getStdStringFromJStringAndFreeMemory(static_cast<jstring>(answer));
    qvLog(QvLogLevel::Debug, "QV", "CMService::getCacheDirPath() newCache: %s <--\n", path.c_str());
    return path;
}

std::string CMService::getBundleID() {
    qvLog(QvLogLevel::Debug, "QV", "CMService::getBundleID () --->");
    jni::ServiceMethod call(kRepository, "getBundleID", "()Ljava/lang/String;", repositoryLines("getBundleID"));
    if (!call.ok()) {
        return {};
    }
    std::string id = call.callString();
    qvLog(QvLogLevel::Debug, "QV", "CMService::getBundleID() <---");
    return id;
}

std::string CMService::getFileContent(const std::string& path) {
    RepositoryService repository;
    return repository.getFileContent(path);
}

bool CMService::checkFileExistence(const std::string& path) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::checkFileExistence(%s) --->", path.c_str());
    bool exists = false;
    // The empty test comes first because path[0] means nothing for an empty path, which therefore
    // takes the asset route. "/cache/a.png" is looked for on disk, "img/a.png" in the package.
    if (!path.empty() && path[0] == '/') {
        // A full path is a file on disk (a download in the cache folder, say):
        // the Java side's check answers for the package's assets only.
        exists = qvzorb::QVFileUtils::sharedFileUtils()->isFileExist(path);
    } else {
        jni::ServiceMethod call(kRepository, "checkFileExistenceInAssets", "(Ljava/lang/String;)Z",
                                repositoryLines("checkFileExistence"));
        if (!call.ok()) {
            return false;
        }
        exists = call.callBool(call.string(path));
    }
    qvLog(QvLogLevel::Debug, "QV", "CMService::checkFileExistence() <--- %s", exists ? "yes" : "no");
    return exists;
}

bool CMService::createDir(const std::string& path, bool) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::createDir(%s) -->\n", path.c_str());
    jni::ServiceMethod call(kRepository, "createDir", "(Ljava/lang/String;)V", repositoryLines("createDir"));
    if (call.ok()) {
        call.callVoid(call.string(path));
        qvLog(QvLogLevel::Debug, "QV", "CMService::createDir() <--\n");
    }
    // The Java method is void, so there is no outcome to pass on: true is returned whatever
    // happened and does not show that the folder exists.
    return true;
}

bool CMService::deleteFile(const std::string& path) {
    qvLog(QvLogLevel::Debug, "QV", "INFO deleteFile(%s) --->\n", path.c_str());
    jni::ServiceMethod call(kRepository, "deleteFile", "(Ljava/lang/String;)Z", repositoryLines("deleteFile"));
    if (!call.ok()) {
        // The caller sees the same false for a missing Java method as for a file that Java did not
        // delete; only the log tells them apart.
        return false;
    }
    bool deleted = call.callBool(call.string(path));
    qvLog(QvLogLevel::Debug, "QV", "CMService::deleteFile() <---");
    return deleted;
}

void CMService::renameFile(const std::string& from, const std::string& to) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::renameFile (%s) (%s) --->\n", from.c_str(), to.c_str());
    jni::ServiceMethod call(kRepository, "renameFile", "(Ljava/lang/String;Ljava/lang/String;)V",
                            repositoryLines("renameFile"));
    if (!call.ok()) {
        return;
    }
    call.callVoid(call.string(from), call.string(to));
    qvLog(QvLogLevel::Debug, "QV", "CMService::renameFile() <---");
}

bool CMService::copyFile(const std::string& from, const std::string& to, bool flag) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::copyFile (%s) (%s) --->", from.c_str(), to.c_str());
    jni::ServiceMethod call(kRepository, "copyFile", "(Ljava/lang/String;Ljava/lang/String;Z)Z",
                            repositoryLines("copyFile", ""));
    if (!call.ok()) {
        return false;
    }
    // Java receives flag unchanged as its third argument, matching the Z in the signature.
    bool copied = call.callBool(call.string(from), call.string(to), flag ? JNI_TRUE : JNI_FALSE);
    qvLog(QvLogLevel::Debug, "QV", "CMService::copyFile() <---");
    return copied;
}

bool CMService::deleteFolder(const std::string& path) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::deleteFolder %s", path.c_str());
    RepositoryService repository;
    repository.deleteDirectory(path);
    return true;
}

// Splits the comma-separated answer of the Java side into a set, so the entries come out sorted
// and without duplicates: "b.png,a.png,b.png" gives a.png and b.png.
std::set<std::string> CMService::getDirContents(const std::string& folder, const std::string& filter) {
    RepositoryService repository;
    std::string answer = repository.getDirContents(folder, filter);
    qvLog(QvLogLevel::Debug, "QV", "CMService getDirContents: %s", answer.c_str());
    std::set<std::string> entries;
    // Without this test an empty answer would yield a set holding one empty name instead of an
    // empty set.
    if (!answer.empty()) {
        std::size_t begin = 0;
        for (;;) {
            std::size_t comma = answer.find(',', begin);
            // For "a,bc" the first round finds the comma at 1, takes "a" and moves begin to 2. The
            // second finds none, takes the rest, "bc", and ends the loop.
            entries.insert(answer.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin));
            if (comma == std::string::npos) {
                break;
            }
            begin = comma + 1;
        }
    }
    qvLog(QvLogLevel::Debug, "QV", "CMService getDirContents: %d entries", static_cast<int>(entries.size()));
    return entries;
}

// Opens the bitmap in Java, copies its pixels through an int array and repacks them as four bytes
// per pixel, row data unchanged in order. The caller owns the buffer and releases it with free, as
// it comes from calloc. Null means failure; test the pointer and not the sizes, since width and
// height stay untouched when the bitmap can't be opened and may already be set when a later step
// fails.
unsigned char* CMService::getBitMapRawData(const std::string& path, int& width, int& height) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData -->");
    JNIEnv* env = ::getEnv();
    jni::LocalRef<jclass> repositoryClass(env, jni::findClass(env, kRepository));
    if (!repositoryClass) {
        qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData: ERROR repositoryServiceClass is null");
        return nullptr;
    }
    jni::LocalRef<jobject> repository(env, getSingleton(repositoryClass.get()));
    if (!repository) {
        qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData: ERROR repositoryService is null");
        return nullptr;
    }
    // The methods belong to the repository service and take the bitmap as an argument; they are
    // not looked up on Bitmap itself. The exception is cleared so that the caller can go on using
    // JNI.
    auto find = [&](const char* name, const char* signature) {
        jmethodID id = env->GetMethodID(repositoryClass.get(), name, signature);
        if (id == nullptr) {
            jni::clearException(env);
            qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData: ERROR %s is null", name);
        }
        return id;
    };
    // All five methods are found before the bitmap is opened, so a missing one, close above all,
    // can't leave an open bitmap behind.
    jmethodID open = find("open", "(Ljava/lang/String;)Landroid/graphics/Bitmap;");
    if (open == nullptr) return nullptr;
    jmethodID getWidth = find("getWidth", "(Landroid/graphics/Bitmap;)I");
    if (getWidth == nullptr) return nullptr;
    jmethodID getHeight = find("getHeight", "(Landroid/graphics/Bitmap;)I");
    if (getHeight == nullptr) return nullptr;
    jmethodID getPixels = find("getPixels", "(Landroid/graphics/Bitmap;[I)V");
    if (getPixels == nullptr) return nullptr;
    jmethodID close = find("close", "(Landroid/graphics/Bitmap;)V");
    if (close == nullptr) return nullptr;

    jni::LocalRef<jstring> javaPath(env, jni::newString(env, path.c_str()));
    jni::LocalRef<jobject> bitmap(env, env->CallObjectMethod(repository.get(), open, javaPath.get()));
    if (jni::clearException(env) || !bitmap) {
        qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData: ERROR cannot open %s", path.c_str());
        return nullptr;
    }
    width = env->CallIntMethod(repository.get(), getWidth, bitmap.get());
    height = env->CallIntMethod(repository.get(), getHeight, bitmap.get());
    if (jni::clearException(env)) {
        // Zero sizes lead into the refusal below, which also closes the bitmap, so a failed size
        // query needs no exit of its own.
        width = height = 0;
    }
    // Sizes come from a decoded file: refuse what a Java int array or this
    // process cannot hold instead of letting the products wrap around.
    const std::uint64_t pixelCount =
        width > 0 && height > 0 ? static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) : 0;
    // 65536 x 65536 is 4294967296, which would wrap to 0 in 32 bits but is seen here as too large.
    // The INT_MAX limit is for the Java array's length. SIZE_MAX / 4 is for the buffer of four
    // bytes per pixel, and is the tighter of the two where size_t has 32 bits, at 1073741823
    // pixels.
    if (pixelCount == 0 || pixelCount > static_cast<std::uint64_t>(INT_MAX) || pixelCount > SIZE_MAX / 4) {
        qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData: ERROR unusable size %d x %d of %s", width, height,
              path.c_str());
        // From the successful open onwards, each way out has to close the bitmap first. close may
        // throw as well, hence the clearing after it.
        env->CallVoidMethod(repository.get(), close, bitmap.get());
        jni::clearException(env);
        return nullptr;
    }
    jni::LocalRef<jintArray> pixels(env, env->NewIntArray(static_cast<jsize>(pixelCount)));
    if (!pixels) {
        // A failed NewIntArray leaves an OutOfMemoryError pending, which must be cleared before
        // close can be called.
        jni::clearException(env);
        qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData: ERROR no memory for %d x %d pixels", width,
              height);
        env->CallVoidMethod(repository.get(), close, bitmap.get());
        jni::clearException(env);
        return nullptr;
    }
    env->CallVoidMethod(repository.get(), getPixels, bitmap.get(), pixels.get());
    // Kept for later instead of returning at once, so that the bitmap is closed even when the copy
    // failed.
    bool failed = jni::clearException(env);
    env->CallVoidMethod(repository.get(), close, bitmap.get());
    // clearException stands on the left so that it runs every time. With failed first, || would
    // skip it after a failed copy and leave an exception from close pending.
    failed = jni::clearException(env) || failed;
    if (failed) {
        return nullptr;
    }
    const std::size_t count = static_cast<std::size_t>(pixelCount);
    auto* buffer = static_cast<unsigned char*>(std::calloc(count, 4));
    if (buffer == nullptr) {
        return nullptr;
    }
    jint* argb = env->GetIntArrayElements(pixels.get(), nullptr);
    // The buffer isn't handed out yet, so it has to be freed on this path.
    if (argb == nullptr) {
        jni::clearException(env);
        std::free(buffer);
        return nullptr;
    }
    // ARGB ints become R, G, B, A bytes.
    for (std::size_t i = 0; i < count; ++i) {
        // Unsigned, so the shifts bring in zeros and not copies of the sign bit. 0x80FF4020
        // becomes the bytes FF, 40, 20, 80: red, green, blue, alpha.
        auto p = static_cast<std::uint32_t>(argb[i]);
        buffer[i * 4 + 0] = static_cast<unsigned char>(p >> 16);
        buffer[i * 4 + 1] = static_cast<unsigned char>(p >> 8);
        buffer[i * 4 + 2] = static_cast<unsigned char>(p);
        buffer[i * 4 + 3] = static_cast<unsigned char>(p >> 24);
    }
    // The elements were only read, so JNI_ABORT releases them without copying anything back into
    // the Java array.
    env->ReleaseIntArrayElements(pixels.get(), argb, JNI_ABORT);
    qvLog(QvLogLevel::Debug, "QV", "CMService::getBitMapRawData <--");
    return buffer;
}

// Only logs the request; no folder is touched.
void CMService::deleteDirectoryInDocumentsDir(const std::string& relativeDirPath) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::deleteDirectoryInDocumentsDir(%s): not supported",
          relativeDirPath.c_str());
}

bool CMService::isFileExist(const std::string& path, const std::string& filename) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::isFileExist(%s, %s)", path.c_str(), filename.c_str());
    return true;
}

bool CMService::saveFileToDocumentsDir(const std::string&, const std::string& path, const std::string& filename) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::saveFileToDocumentsDir(%s, %s): not supported", path.c_str(),
          filename.c_str());
    // Nothing is written, and false tells the caller so.
    return false;
}

void CMService::publishResourceWithKey(const std::string& path, const std::string& key) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::publishResourceWithKey(%s, %s)", path.c_str(), key.c_str());
}

void CMService::setKeyboardEnabled(bool enabled) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::setKeyboardEnabled(%d)", enabled ? 1 : 0);
}

void CMService::deleteSoundFiles() { qvLog(QvLogLevel::Debug, "QV", "CMService::deleteSoundFiles"); }

// Hands the name to the Java notification service and does not itself post to
// NQS::NotificationCenter. The pointer argument is ignored, so no payload reaches Java.
void CMService::sendToNotificationCenter(const std::string& name, void*) {
    qvLog(QvLogLevel::Debug, "QV", "CMService::sendToNotificationCenter(%s) --->", name.c_str());
    jni::ServiceMethod call("com/brevlin/mobile/services/NotificationService", "postNotification",
                            "(Ljava/lang/String;)V",
                            {"CMService::sendToNotificationCenter: ERROR notificationServiceClass is null",
                             "CMService::sendToNotificationCenter: ERROR notificationService is null",
                             "CMService::sendToNotificationCenter: ERROR postNotification is null"});
    if (!call.ok()) {
        return;
    }
    call.callVoid(call.string(name));
    qvLog(QvLogLevel::Debug, "QV", "CMService::sendToNotificationCenter <---");
}

bool CMService::canSave() {
    qvLog(QvLogLevel::Debug, "QV", "CMService canSave --->");
    jni::ServiceMethod call("com/brevlin/mobile/services/EmailComposerService", "canSave", "()Z",
                            {"CMService::canSave: ERROR EmailComposerServiceClass is null",
                             "CMService::canSave: ERROR EmailComposerService is null",
                             "CMService::canSave: ERROR getCanSaveMethodId is null\n"});
    if (!call.ok()) {
        // A missing Java service or method reads the same as a plain no.
        return false;
    }
    bool can = call.callBool();
    qvLog(QvLogLevel::Debug, "QV", "CMService canSave <---");
    return can;
}

void CMService::setMultipleTouchEnabled(bool enabled) {
    // The bool is turned into a JNI boolean value to suit the "(Z)V" signature.
    callActivity("CMService", "setMultipleTouchEnabled", "setMultipleTouchEnabled", "(Z)V", "setMultipleTouchEnabled",
                 QvLogLevel::Debug, enabled ? JNI_TRUE : JNI_FALSE);
}

bool CMService::isMultipleTouchEnabled() {
    qvLog(QvLogLevel::Debug, "QV", "CMService::isMultipleTouchEnabled --->");
    // A static method needs no service object, so the name for a missing instance is left empty
    // and the call is marked Static. callActivity can't serve here because it returns no answer.
    jni::ServiceMethod call(
        kActivity, "isMultipleTouchEnabled", "()Z",
        jni::NamedMissingLines("CMService::isMultipleTouchEnabled: ", "activity class", "", "isMultipleTouchEnabled"),
        jni::ServiceMethod::Static);
    if (!call.ok()) {
        return false;
    }
    bool enabled = call.callBool();
    qvLog(QvLogLevel::Debug, "QV", "CMService::isMultipleTouchEnabled <---");
    return enabled;
}

void CMService::setState(int state) {
    // Java receives the bare number, so its values must mean the same on both sides.
    callActivity("CMService", "setState", "setState", "(I)V", "setState", QvLogLevel::Debug, static_cast<jint>(state));
}

// Control comes back to the caller once the Java method returns; nothing on this side ends the
// process.
void CMService::exitApp() { callActivity("exitApp", "exitApplication"); }

void CMService::exitAppAfterCallback() { callActivity("exitAppAfterCallback", "exitAppAfterCallback"); }

// Returns no result: what the check finds has to reach C++ by another way.
void CMService::checkAppPermissions() { callActivity("checkAppPermissions", "checkAppPermissionsHandler"); }

void CMService::initProductsIfNeeded() { callActivity("initProductsIfNeeded", "initProductsIfNeeded"); }

// Needs the long form of callActivity, as the short one fixes both the owner in the log and the
// priority of the error lines.
void CMService::backButtonOldBehavior() {
    // Logged under the application delegate's name, its errors at error priority.
    callActivity("GameApplication", "backButtonOldBehavior", "onBackOldBehaviorHandler", "()V",
                 "onBackOldBehaviorHandler", QvLogLevel::Error);
}

} // namespace NQS
