/*
 * Keeps the design width and height in two atomics, so a thread can read either without a lock. A
 * hook registered during static initialisation puts both back to 0 for tests.
 */
#include "shell/jni/DesignResolution.h"

#include "core/testing/ResetForTests.h"

#include <atomic>

namespace qvServices {

namespace {
std::atomic<float> g_width{0.0f};
std::atomic<float> g_height{0.0f};

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::DesignResolution",
                                        [] { DesignResolution::resetForTests(); });
} // namespace

void DesignResolution::remember(float width, float height) {
    g_width = width;
    g_height = height;
}

float DesignResolution::width() { return g_width; }
float DesignResolution::height() { return g_height; }

} // namespace qvServices
