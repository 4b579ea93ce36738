/*
 * Holds the process's Java VM and gives each thread its JNI environment. JNI_OnLoad stores the VM
 * when the library is loaded; until then getEnv logs and returns null.
 */
#include "nqs/jni/VMService.h"

#include "core/log/qvLog.h"

#include <exception>

namespace NQS {

// Created on first use and never deleted, so it also serves threads still running at exit.
VMService* VMService::instance() {
    static VMService* service = new VMService();
    return service;
}

void VMService::init(JavaVM* vm) { m_vm = vm; }

JavaVM* VMService::getVM() const { return m_vm; }

JNIEnv* VMService::getEnv() const {
    if (m_vm == nullptr) {
        return nullptr;
    }
    // An environment belongs to one thread, so it is asked for on every call and never stored.
    JNIEnv* env = nullptr;
    if (m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK && env != nullptr) {
        return env; // an attached thread (every Java thread is)
    }
    // Other threads stay attached for the rest of the process.
    if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR !!!!!!!\n");
        return nullptr;
    }
    return env;
}

} // namespace NQS

JNIEnv* getEnv() {
    if (NQS::VMService::instance()->getVM() == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR vm is null\n");
        return nullptr;
    }
    JNIEnv* env = NQS::VMService::instance()->getEnv();
    if (env == nullptr) {
        qvLog(QvLogLevel::Debug, "QV", "ERROR env is null\n");
    }
    return env;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved) {
    // A C++ exception must not cross into the VM, so both handlers log it and fall through to the
    // failure result.
    try {
        qvLog(QvLogLevel::Debug, "QV", "NIEXPORT jint JNICALL JNI_OnLoad --->");
        NQS::VMService::instance()->init(vm);
        JNIEnv* env = nullptr;
        if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
            qvLog(QvLogLevel::Debug, "QV", "WRONG JNI VERSION!!!\n");
            // Not a valid JNI version, so the VM refuses to load the library.
            return -1;
        }
        qvLog(QvLogLevel::Debug, "QV", "NIEXPORT jint JNICALL JNI_OnLoad <---");
        return JNI_VERSION_1_6;
    } catch (const std::exception& e) {
        qvPrint(QvLogLevel::Error, "QV", "JNI_OnLoad failed: %s", e.what());
    } catch (...) {
        qvPrint(QvLogLevel::Error, "QV", "JNI_OnLoad failed");
    }
    return -1;
}
