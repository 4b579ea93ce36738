// One call that puts every piece of process-wide state of the library back to
// how the process started, so each test starts afresh and leaves nothing for
// the next. The test harness calls it before and after every test, next to
// engine::resetEngineForTests().
//
// Core cannot see the layers above it, so each stateful singleton or global
// registers its own hook, usually with a static hook object in its source:
//
//   const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::nqs, "NQS::WalletManager",
//                                           [] { NQS::WalletManager::resetForTests(); });
//
// Never called by the system itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace NQS {

// The layers of src/, bottom first. The hooks of a higher layer run first, so
// an object being torn down may still use the services below it; within one
// layer they run in ascending order of name.
enum class ResetLayer { core, nqs, model, shell, framework, screens, games, paint };

// Registers a reset for as long as the object lives (a static object: the
// whole process). Not copyable; the name is for diagnostics and ordering.
class ResetForTestsHook {
public:
    ResetForTestsHook(ResetLayer layer, std::string name, std::function<void()> reset);
    ~ResetForTestsHook();
    ResetForTestsHook(const ResetForTestsHook&) = delete;
    ResetForTestsHook& operator=(const ResetForTestsHook&) = delete;

private:
    unsigned long m_id; // the registration's key in the registry
};

// Runs every registered hook once, in the order above. A hook must not
// register or remove hooks. GL thread (the test's thread), between tests.
void resetLibraryForTests();

// The names of the registered hooks, in the order they run.
std::vector<std::string> resetForTestsHookNames();

} // namespace NQS
