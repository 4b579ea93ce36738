// The Java VM handed over when the Java side loads the library, and the JNI
// environment of whichever thread asks for it.
#pragma once

#include <jni.h>

namespace NQS {

// Process-wide; created on first use, never destroyed.
class VMService {
public:
    static VMService* instance();

    // Stores the VM (JNI_OnLoad does this before anything else runs).
    void init(JavaVM* vm);
    // Null until init.
    JavaVM* getVM() const;
    // The calling thread's environment (JNI 1.6). The thread is attached to
    // the VM when it is not already (and never detached); null without a VM.
    JNIEnv* getEnv() const;

private:
    VMService() = default;
    JavaVM* m_vm = nullptr;
};

} // namespace NQS

// The calling thread's environment, or null (logged) when no VM was stored or
// the VM gives none. Asked anew on every call, never cached.
JNIEnv* getEnv();

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
