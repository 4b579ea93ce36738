// Java arrays for the exports that take them, made through JNI on the test's
// thread (local references of that thread).
#pragma once

#include "JvmHarness.h"

#include <jni.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace shelltest {

// nullopt elements become null; a nullopt list becomes a null array.
inline jobjectArray stringArray(const std::optional<std::vector<std::optional<std::string>>>& items) {
    if (!items) return nullptr;
    JNIEnv* env = javatest::env();
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(items->size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!(*items)[i]) continue;
        jstring text = env->NewStringUTF((*items)[i]->c_str());
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        env->DeleteLocalRef(text);
    }
    return array;
}

// Elements whose bytes in memory are the given ones, four per element.
inline jintArray intArrayOfBytes(const std::vector<std::uint8_t>& bytes) {
    std::vector<jint> elements(bytes.size() / 4);
    if (!elements.empty()) std::memcpy(elements.data(), bytes.data(), elements.size() * 4);
    JNIEnv* env = javatest::env();
    jintArray array = env->NewIntArray(static_cast<jsize>(elements.size()));
    env->SetIntArrayRegion(array, 0, static_cast<jsize>(elements.size()), elements.data());
    return array;
}

// A static method of a stand-in class, looked up by name and signature.
inline jmethodID staticMethod(jclass type, const char* name, const char* signature) {
    return javatest::env()->GetStaticMethodID(type, name, signature);
}

} // namespace shelltest
