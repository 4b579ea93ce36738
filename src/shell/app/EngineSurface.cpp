/*
 * Holds one process-wide GL view, created on first use and kept alive by its own reference until
 * the test reset releases it.
 */
#include "shell/app/EngineSurface.h"

#include "core/testing/ResetForTests.h"

#include <engine/GLView.h>

namespace qvServices {
namespace {
engine::GLView* g_view = nullptr; // retained
const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "qvServices::EngineSurface",
                                        [] { EngineSurface::resetForTests(); });
} // namespace

engine::GLView* EngineSurface::view() {
    if (!g_view) {
        g_view = engine::GLView::create(engine::Size{0, 0});
        g_view->retain();
    }
    return g_view;
}

void EngineSurface::resetForTests() {
    engine::safeRelease(g_view);
    // Null makes the next view() call create again.
    g_view = nullptr;
}

} // namespace qvServices
