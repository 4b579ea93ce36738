#include "JavaSide.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <unistd.h>

namespace javaside {
namespace {

JavaVM* g_vm = nullptr;

// Local references made here are released when the frame ends.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { m_env->PushLocalFrame(32); }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
};

std::string toString(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

// Calls a static method of a stand-in class; the result is a local reference
// (or null) in the caller's frame. Any Java exception is described in *error.
jobject callObject(JNIEnv* env, const char* cls, const char* method, const char* signature, std::string* error,
                   const jvalue* args) {
    jclass type = env->FindClass(cls);
    if (type == nullptr) {
        if (error) {
            *error = takeException(env);
        }
        return nullptr;
    }
    jmethodID id = env->GetStaticMethodID(type, method, signature);
    if (id == nullptr) {
        if (error) {
            *error = takeException(env);
        }
        return nullptr;
    }
    jobject result = nullptr;
    const char* ret = std::char_traits<char>::find(signature, std::char_traits<char>::length(signature), ')');
    char kind = ret ? ret[1] : 'V';
    if (kind == 'V') {
        env->CallStaticVoidMethodA(type, id, args);
    } else if (kind == 'Z') {
        env->CallStaticBooleanMethodA(type, id, args);
    } else {
        result = env->CallStaticObjectMethodA(type, id, args);
    }
    std::string failure = takeException(env);
    if (!failure.empty()) {
        if (error) {
            *error = failure;
        }
        return nullptr;
    }
    return result;
}

// Argument slots start zeroed whole: `jvalue{}` sets only the union's first
// member (one byte), and clang leaves the other bytes as the memory held them.
jvalue blank() {
    jvalue v;
    std::memset(&v, 0, sizeof v);
    return v;
}

jvalue str(JNIEnv* env, const std::string& text) {
    jvalue v = blank();
    v.l = env->NewStringUTF(text.c_str());
    return v;
}

jvalue object(jobject ref) {
    jvalue v = blank();
    v.l = ref;
    return v;
}

jvalue flag(bool on) {
    jvalue v = blank();
    v.z = on ? JNI_TRUE : JNI_FALSE;
    return v;
}

std::vector<std::string> toVector(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> result;
    if (array == nullptr) {
        return result;
    }
    jsize n = env->GetArrayLength(array);
    for (jsize i = 0; i < n; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        result.push_back(toString(env, item));
        env->DeleteLocalRef(item);
    }
    return result;
}

// Calls a static void method taking one text; false (with the Java failure
// in *error) when it threw or is missing.
bool callWithText(const char* cls, const char* method, const std::string& text, std::string* error) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jvalue args[] = {str(e, text)};
    std::string failure;
    callObject(e, cls, method, "(Ljava/lang/String;)V", &failure, args);
    if (!failure.empty() && error) {
        *error = failure;
    }
    return failure.empty();
}

} // namespace

std::string takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return {};
    }
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string description = "Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    if (throwable != nullptr) {
        jmethodID toStr = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        if (toStr != nullptr) {
            auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toStr));
            if (!env->ExceptionCheck()) {
                description = toString(env, text);
            }
            env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(throwable);
    }
    env->ExceptionClear();
    env->DeleteLocalRef(thrown);
    return description;
}

bool start(const std::string& jarPath, const std::vector<std::string>& extraOptions, std::string* error) {
    if (g_vm != nullptr) {
        return true;
    }
    // A JVM crash report goes to the temporary folder, never into the work tree.
    std::vector<std::string> texts{"-Djava.class.path=" + jarPath, "-Xss2m", "-Xrs",
                                   "-XX:ErrorFile=/tmp/pet-jvm-crash-%p.log"};
    // The build's class-data archive of the jar's classes, when it has made
    // one: mapped at start, it spares each short run parsing and verifying
    // them. One that does not match the jar is refused by the JVM, which then
    // starts as it would without it (only slower).
    const std::size_t stem = jarPath.size() - std::min<std::size_t>(jarPath.size(), 4);
    const std::string archive = jarPath.substr(0, stem) + ".jsa";
    if (jarPath.compare(stem, std::string::npos, ".jar") == 0 && access(archive.c_str(), R_OK) == 0) {
        texts.push_back("-XX:SharedArchiveFile=" + archive);
    }
    texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args;
    args.version = JNI_VERSION_1_6;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    jint rc = JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK) {
        g_vm = nullptr;
        if (error) {
            *error = "JNI_CreateJavaVM failed with " + std::to_string(rc);
        }
        return false;
    }
    return true;
}

std::vector<std::string> shortRunOptions() {
    // Nothing runs long enough to gain from the optimising compiler or a
    // parallel collector; together these cut the JVM's share of a host run by
    // about a third. A young generation of 1 MiB, as small as a phone's: the
    // strings of the game's calls are garbage at once, and with the default
    // (a third of a heap sized from the machine's memory) no collection ever
    // ran, so every object took a fresh page (about 6 MiB in a run of the
    // rooms); now the same pages are used again, at a few collections of
    // half a millisecond each.
    return {"-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-XX:-UsePerfData", "-Xmn1m"};
}

bool started() { return g_vm != nullptr; }

JavaVM* vm() { return g_vm; }

JNIEnv* env() {
    if (g_vm == nullptr) {
        return nullptr;
    }
    JNIEnv* result = nullptr;
    if (g_vm->GetEnv(reinterpret_cast<void**>(&result), JNI_VERSION_1_6) == JNI_EDETACHED) {
        g_vm->AttachCurrentThread(reinterpret_cast<void**>(&result), nullptr);
    }
    return result;
}

bool loadLibrary(const std::string& absolutePath, std::string* error) {
    return callWithText("org/standin/NativeLoader", "load", absolutePath, error);
}

bool setState(const std::string& key, const std::string& value, std::string* error) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jvalue args[] = {str(e, key), str(e, value)};
    std::string failure;
    callObject(e, "org/standin/State", "set", "(Ljava/lang/String;Ljava/lang/String;)V", &failure, args);
    if (!failure.empty() && error) {
        *error = failure;
    }
    return failure.empty();
}

std::optional<std::string> state(const std::string& key) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jvalue args[] = {str(e, key)};
    auto value = static_cast<jstring>(
        callObject(e, "org/standin/State", "get", "(Ljava/lang/String;)Ljava/lang/String;", nullptr, args));
    if (value == nullptr) {
        return std::nullopt;
    }
    return toString(e, value);
}

void removeState(const std::string& key) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jvalue args[] = {str(e, key)};
    callObject(e, "org/standin/State", "remove", "(Ljava/lang/String;)Z", nullptr, args);
}

std::vector<std::string> stateKeysWithPrefix(const std::string& prefix) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jvalue args[] = {str(e, prefix)};
    auto keys = static_cast<jobjectArray>(
        callObject(e, "org/standin/State", "keysWithPrefix", "(Ljava/lang/String;)[Ljava/lang/String;", nullptr, args));
    return toVector(e, keys);
}

void clearState() {
    JNIEnv* e = env();
    LocalFrame frame(e);
    callObject(e, "org/standin/State", "clear", "()V", nullptr, nullptr);
}

bool persistState(const std::string& prefix, const std::string& file, std::vector<std::string>* setAside,
                  std::string* error) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jvalue args[] = {str(e, prefix), str(e, file)};
    std::string failure;
    auto notes = static_cast<jobjectArray>(callObject(e, "org/standin/State", "persist",
                                                      "(Ljava/lang/String;Ljava/lang/String;)[Ljava/lang/String;",
                                                      &failure, args));
    if (!failure.empty()) {
        if (error) {
            *error = failure;
        }
        return false;
    }
    if (setAside) {
        *setAside = toVector(e, notes);
    }
    return true;
}

void setInstanceNull(const std::string& className, bool answerNull) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jobject injector = callObject(e, "com/brevlin/mobile/services/di/DI", "standIn", "()Lorg/standin/StandInInjector;",
                                  nullptr, nullptr);
    jclass type = e->GetObjectClass(injector);
    jmethodID set = e->GetMethodID(type, "setAnswersNull", "(Ljava/lang/String;Z)V");
    e->CallVoidMethod(injector, set, e->NewStringUTF(className.c_str()), answerNull ? JNI_TRUE : JNI_FALSE);
    takeException(e);
}

std::vector<JavaCall> calls() {
    JNIEnv* e = env();
    LocalFrame frame(e);
    auto entries = static_cast<jobjectArray>(
        callObject(e, "org/standin/Recorder", "snapshot", "()[Ljava/lang/String;", nullptr, nullptr));
    std::vector<JavaCall> result;
    for (const std::string& entry : toVector(e, entries)) {
        std::vector<std::string> fields;
        size_t begin = 0;
        for (;;) {
            size_t end = entry.find('\x01', begin);
            fields.push_back(entry.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
            if (end == std::string::npos) {
                break;
            }
            begin = end + 1;
        }
        JavaCall call;
        call.service = fields[0];
        call.method = fields.size() > 1 ? fields[1] : "";
        call.args.assign(fields.begin() + std::min<size_t>(2, fields.size()), fields.end());
        result.push_back(std::move(call));
    }
    return result;
}

void clearCalls() {
    JNIEnv* e = env();
    LocalFrame frame(e);
    callObject(e, "org/standin/Recorder", "clear", "()V", nullptr, nullptr);
}

void reset() {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jobject injector = callObject(e, "com/brevlin/mobile/services/di/DI", "standIn", "()Lorg/standin/StandInInjector;",
                                  nullptr, nullptr);
    jclass type = e->GetObjectClass(injector);
    e->CallVoidMethod(injector, e->GetMethodID(type, "reset", "()V"));
    takeException(e);
    clearState();
    clearCalls();
}

std::optional<std::string> callStatic(const std::string& className, const std::string& method,
                                      const std::vector<std::string>& args, bool onNewJavaThread, std::string* error) {
    JNIEnv* e = env();
    LocalFrame frame(e);
    jclass stringClass = e->FindClass("java/lang/String");
    jobjectArray array = e->NewObjectArray(static_cast<jsize>(args.size()), stringClass, nullptr);
    for (size_t i = 0; i < args.size(); ++i) {
        e->SetObjectArrayElement(array, static_cast<jsize>(i), e->NewStringUTF(args[i].c_str()));
    }
    jvalue values[] = {str(e, className), str(e, method), object(array), flag(onNewJavaThread)};
    std::string failure;
    auto result = static_cast<jstring>(
        callObject(e, "org/standin/JavaThreads", "callStatic",
                   "(Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;Z)Ljava/lang/String;", &failure, values));
    if (!failure.empty()) {
        if (error) {
            *error = failure;
        }
        return std::nullopt;
    }
    return toString(e, result);
}

} // namespace javaside
