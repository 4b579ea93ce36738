/*
 * Carries each C call over to a static Java method on the calling thread. An exported function
 * hands glue() a method name, a JNI signature and a lambda. glue() builds an AudioCall, which
 * looks up the environment, the class and the method in that order, and runs the lambda only if
 * all three were found. The Java result comes back through glue(), which swaps it for the failure
 * value when Java threw. No state is kept here between calls, so the functions need no order among
 * themselves on this side.
 */
#include "nqs/services/SoundJni.h"

#include "nqs/jni/JniHelper.h"
#include "nqs/jni/VMService.h"
#include "core/log/qvLog.h"

#include <exception>
#include <string>

namespace {

constexpr const char* kAudioClass = "org/engine2d/lib/EngineSound";

// One static method of the audio class for one call; releases its references.
class AudioCall {
public:
    // Each step needs the one before it. A failed step returns with m_method still null, which is
    // what ok() reports.
    AudioCall(const char* method, const char* signature) {
        JavaVM* vm = NQS::VMService::instance()->getVM();
        if (vm == nullptr) {
            qvLog(QvLogLevel::Debug, "QV", "Failed to get the environment using GetEnv()");
            return;
        }
        jint state = vm->GetEnv(reinterpret_cast<void**>(&m_env), JNI_VERSION_1_6);
        // The VM does not know this thread yet. It stays attached after the call, so the next call
        // from the same thread gets JNI_OK from GetEnv.
        if (state == JNI_EDETACHED) {
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&m_env), nullptr) < 0) {
                qvLog(QvLogLevel::Debug, "QV", "Failed to get the environment using AttachCurrentThread()");
                m_env = nullptr;
                return;
            }
        } else if (state != JNI_OK) {
            qvLog(QvLogLevel::Debug, "QV", "Failed to get the environment using GetEnv()");
            m_env = nullptr;
            return;
        }
        m_class = NQS::jni::findClass(m_env, kAudioClass);
        if (m_class == nullptr) {
            qvLog(QvLogLevel::Debug, "QV", "Failed to find class %s", kAudioClass);
            return;
        }
        m_method = m_env->GetStaticMethodID(m_class, method, signature);
        if (m_method == nullptr) {
            // A failed lookup leaves a Java exception pending, which has to be cleared before the
            // thread goes on to ordinary JNI calls.
            NQS::jni::clearException(m_env);
            qvLog(QvLogLevel::Debug, "QV", "get method id of %s error", method);
        }
    }
    // Local references are freed by hand because an attached native thread does not return to
    // Java, which is when the VM would free them. Without an environment m_refs is empty and
    // m_class is null, so m_env is not touched.
    ~AudioCall() {
        for (jobject ref : m_refs) {
            m_env->DeleteLocalRef(ref);
        }
        if (m_class != nullptr) {
            m_env->DeleteLocalRef(m_class);
        }
    }
    AudioCall(const AudioCall&) = delete;
    AudioCall& operator=(const AudioCall&) = delete;

    // A non-null method implies a non-null environment and class, so this one test covers all
    // three.
    bool ok() const { return m_method != nullptr; }
    JNIEnv* env() const { return m_env; }
    jclass type() const { return m_class; }
    jmethodID method() const { return m_method; }

    // A null text is sent as an empty string, not as a Java null. The reference belongs to this
    // object: use it within the call and do not delete it.
    jstring string(const char* text) {
        jstring s = NQS::jni::newString(m_env, text != nullptr ? text : "");
        keep(s);
        return s;
    }
    // Takes over a local reference, to be released in the destructor; null is ignored.
    void keep(jobject ref) {
        if (ref != nullptr) {
            m_refs.push_back(ref);
        }
    }
    // True when the Java method threw (the exception is cleared).
    bool threw() { return NQS::jni::clearException(m_env); }

private:
    JNIEnv* m_env = nullptr;
    jclass m_class = nullptr;
    jmethodID m_method = nullptr;
    std::vector<jobject> m_refs;
};

// Runs body with the call when it could be made; the glue never lets an
// exception out to its C callers.
template <typename Result, typename Body>
Result glue(const char* name, const char* method, const char* signature, Result failure, Body&& body) {
    // Result is deduced from the failure argument: false gives bool, 0.0f gives float, -1 gives
    // int.
    qvLog(QvLogLevel::Debug, "QV", "%s ----->\n", name);
    try {
        AudioCall call(method, signature);
        if (!call.ok()) {
            return failure;
        }
        Result result = body(call);
        // Checked before the result is used, since the value returned by a call that threw means
        // nothing. A playEffect that throws yields -1 here, whatever body returned.
        if (call.threw()) {
            return failure;
        }
        qvLog(QvLogLevel::Debug, "QV", "%s <-----\n", name);
        return result;
    } catch (const std::exception& e) {
        // The AudioCall is already destroyed when a handler is entered, so its references are
        // released on this path too.
        qvPrint(QvLogLevel::Error, "QV", "%s failed: %s", name, e.what());
    } catch (...) {
        qvPrint(QvLogLevel::Error, "QV", "%s failed", name);
    }
    return failure;
}

// For the methods without result.
template <typename Body> void glueVoid(const char* name, const char* method, const char* signature, Body&& body) {
    // The 0 is a dummy that lets glue() serve void methods too. It is dropped, so the caller is
    // not told of a failure.
    glue(name, method, signature, 0, [&](AudioCall& call) {
        body(call);
        return 0;
    });
}

void callVoid(const char* name, const char* method) {
    glueVoid(name, method, "()V", [](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method()); });
}

} // namespace

extern "C" {

// The arguments must match the signature in order and type, as the variadic JNI call checks
// neither. C++ widens a float to double in such a call and JNI reads an F parameter back as a
// double, hence the jdouble casts here and below.
void playBackgroundMusicJNI(const char* path, bool loop, float volume) {
    glueVoid("playBackgroundMusicJNI", "playBackgroundMusic", "(Ljava/lang/String;ZF)V", [&](AudioCall& c) {
        c.env()->CallStaticVoidMethod(c.type(), c.method(), c.string(path), loop ? JNI_TRUE : JNI_FALSE,
                                      static_cast<jdouble>(volume));
    });
}

void preloadBackgroundMusicJNI(const char* path) {
    glueVoid("preloadBackgroundMusicJNI", "preloadBackgroundMusic", "(Ljava/lang/String;)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), c.string(path)); });
}

void stopBackgroundMusicJNI() { callVoid("stopBackgroundMusicJNI", "stopBackgroundMusic"); }
void pauseBackgroundMusicJNI() { callVoid("pauseBackgroundMusicJNI", "pauseBackgroundMusic"); }
void resumeBackgroundMusicJNI() { callVoid("resumeBackgroundMusicJNI", "resumeBackgroundMusic"); }
void rewindBackgroundMusicJNI() { callVoid("rewindBackgroundMusicJNI", "rewindBackgroundMusic"); }

// false means either that no music is playing or that the call failed.
bool isBackgroundMusicPlayingJNI() {
    return glue("isBackgroundMusicPlayingJNI", "isBackgroundMusicPlaying", "()Z", false,
                [](AudioCall& c) { return c.env()->CallStaticBooleanMethod(c.type(), c.method()) == JNI_TRUE; });
}

// A result of 0.0 can be a real volume or a failed call; the caller cannot tell them apart.
float getBackgroundMusicVolumeJNI() {
    return glue("getBackgroundMusicVolumeJNI", "getBackgroundMusicVolume", "()F", 0.0f,
                [](AudioCall& c) { return c.env()->CallStaticFloatMethod(c.type(), c.method()); });
}

void setBackgroundMusicVolumeJNI(float volume) {
    glueVoid("setBackgroundMusicVolumeJNI", "setBackgroundMusicVolume", "(F)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jdouble>(volume)); });
}

float getEffectsVolumeJNI() {
    return glue("getEffectsVolumeJNI", "getEffectsVolume", "()F", 0.0f,
                [](AudioCall& c) { return c.env()->CallStaticFloatMethod(c.type(), c.method()); });
}

void setEffectsVolumeJNI(float volume) {
    glueVoid("setEffectsVolumeJNI", "setEffectsVolume", "(F)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jdouble>(volume)); });
}

// Pitch, pan and gain are three F in a row, so the signature would not reveal a swap. Both strings
// are kept by the AudioCall, so the order in which C++ evaluates the arguments does not matter.
// loop goes over as an integer, not reduced to true or false.
int playEffectWithPitchJNI(const char* path, float pitch, float pan, float gain, int loop, const char* key) {
    return glue("playEffectWithPitchJNI", "playEffectWithPitch", "(Ljava/lang/String;FFFILjava/lang/String;)I", -1,
                [&](AudioCall& c) {
                    return static_cast<int>(c.env()->CallStaticIntMethod(
                        c.type(), c.method(), c.string(path), static_cast<jdouble>(pitch), static_cast<jdouble>(pan),
                        static_cast<jdouble>(gain), static_cast<jint>(loop), c.string(key)));
                });
}

// Here loop comes before path, in C++ and in the signature; the other two players take the path
// first.
int playEffectJNI(int loop, const char* path) {
    return glue("playEffectJNI", "playEffect", "(ILjava/lang/String;)I", -1, [&](AudioCall& c) {
        return static_cast<int>(
            c.env()->CallStaticIntMethod(c.type(), c.method(), static_cast<jint>(loop), c.string(path)));
    });
}

int playEffectWithVolumeJNI(const char* path, int loop, float volume) {
    return glue("playEffectWithVolumeJNI", "playEffectWithVolume", "(Ljava/lang/String;IF)I", -1, [&](AudioCall& c) {
        return static_cast<int>(c.env()->CallStaticIntMethod(c.type(), c.method(), c.string(path),
                                                             static_cast<jint>(loop), static_cast<jdouble>(volume)));
    });
}

float getFileDurationJNI(const char* path) {
    return glue("getFileDurationJNI", "getFileDuration", "(Ljava/lang/String;)F", 0.0f,
                [&](AudioCall& c) { return c.env()->CallStaticFloatMethod(c.type(), c.method(), c.string(path)); });
}

// soundId is passed on as given, so the -1 of an effect that did not play would reach Java as
// well.
void stopEffectJNI(int soundId) {
    glueVoid("stopEffectJNI", "stopEffect", "(I)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jint>(soundId)); });
}

void pauseEffectJNI(int soundId, const char* key) {
    glueVoid("pauseEffectJNI", "pauseEffect", "(ILjava/lang/String;)V", [&](AudioCall& c) {
        c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jint>(soundId), c.string(key));
    });
}

void resumeEffectJNI(int soundId) {
    glueVoid("resumeEffectJNI", "resumeEffect", "(I)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jint>(soundId)); });
}

void pauseAllEffectsJNI() { callVoid("pauseAllEffectsJNI", "pauseAllEffects"); }
void resumeAllEffectsJNI() { callVoid("resumeAllEffectsJNI", "resumeAllEffects"); }

void setEffectVolumeJNI(int soundId, float volume) {
    glueVoid("setEffectVolumeJNI", "setEffectVolume", "(IF)V", [&](AudioCall& c) {
        c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jint>(soundId), static_cast<jdouble>(volume));
    });
}

void setEffectPitchJNI(int soundId, float pitch) {
    glueVoid("setEffectPitchJNI", "setEffectPitch", "(IF)V", [&](AudioCall& c) {
        c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jint>(soundId), static_cast<jdouble>(pitch));
    });
}

// Java is called even when there is nothing to stop: a count of 0 or -2 gives n = 0, an empty
// array and a length of 0.
void stopEffectsJNI(const int* soundIds, int count) {
    glueVoid("stopEffectsJNI", "stopEffects", "([II)V", [&](AudioCall& c) {
        const jsize n = count > 0 ? static_cast<jsize>(count) : 0;
        jintArray ids = c.env()->NewIntArray(n);
        // NewIntArray returns null when memory runs out, with a Java exception pending; glue()
        // clears it once the lambda has returned.
        if (ids == nullptr) {
            return;
        }
        c.keep(ids);
        if (n > 0 && soundIds != nullptr) {
            // Copying into a vector of jint gives SetIntArrayRegion its element type without a
            // pointer cast. Ids 4 and 7 with count 2 fill positions 0 and 1.
            std::vector<jint> copy(soundIds, soundIds + n);
            c.env()->SetIntArrayRegion(ids, 0, n, copy.data());
        }
        c.env()->CallStaticVoidMethod(c.type(), c.method(), ids, static_cast<jint>(n));
    });
}

void preloadEffectJNI(const char* path) {
    glueVoid("preloadEffectJNI", "preloadEffect", "(Ljava/lang/String;)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), c.string(path)); });
}

void unloadEffectJNI(const char* path) {
    glueVoid("unloadEffectJNI", "unloadEffect", "(Ljava/lang/String;)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), c.string(path)); });
}

void endJNI() { callVoid("endJNI", "end"); }

void setOffsetTimeJNI(float seconds) {
    glueVoid("setOffsetTimeJNI", "setOffsetTime", "(F)V",
             [&](AudioCall& c) { c.env()->CallStaticVoidMethod(c.type(), c.method(), static_cast<jdouble>(seconds)); });
}

} // extern "C"
