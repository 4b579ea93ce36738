/*
 * Forwards score, leaderboard, achievement and connection requests to a Java bridge class. Each
 * request prepares a ServiceMethod for one bridge method and returns false when that is not ok().
 * Otherwise the result is Java's own boolean, except in connect(), whose Java method returns
 * nothing. The connection state is kept apart from these calls: isUserAuthenticated() reads the
 * static m_isConnected, which no request method here sets or checks.
 */
#include "nqs/services/GameCenter.h"

#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"

namespace NQS {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/GoogleServiceBridge";

// The first two messages are common to all calls on the bridge; each caller supplies the one for
// its own method.
jni::MissingLines lines(const char* methodMissing) {
    return {"googleServiceBridgeImplClass ERROR GoogleServiceBridgeImplClass is null\n",
            "googleServiceImpl ERROR googleServiceImpl is null\n", methodMissing};
}

// One boolean Java call with entry and exit lines.
template <typename... Args>
bool ask(const char* operation, const char* method, const char* signature, const char* methodMissing, Args... args) {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::%s -->", operation);
    // operation is used for logging alone, while method is the name looked up in Java, and the two
    // may differ: showAchievement asks for showAchievements. The args are passed on as given, so
    // their number and JNI types must agree with signature.
    jni::ServiceMethod call(kClassPath, method, signature, lines(methodMissing));
    if (!call.ok()) {
        return false;
    }
    bool done = call.callBool(args...);
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::%s <-- %s", operation, done ? "true" : "false");
    return done;
}

} // namespace

// One flag for the whole process, false until other code sets it. The hook below puts it back to
// false so that one test's connection does not carry over into the next.
bool GameCenter::m_isConnected = false;

namespace {
// Not connected, as at load.
const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::GameCenter", [] { GameCenter::m_isConnected = false; });
} // namespace

bool GameCenter::submitScore(const std::string& leaderboardId, unsigned int value) {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::submitScore(%s, %u) -->", leaderboardId.c_str(), value);
    jni::ServiceMethod call(kClassPath, "submitScore", "(Ljava/lang/String;I)Z",
                            lines("method ERROR submitScore is null\n"));
    if (!call.ok()) {
        return false;
    }
    bool done = call.callBool(call.string(leaderboardId), static_cast<jint>(value));
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::submitScore <-- %s", done ? "true" : "false");
    return done;
}

// The time scope is unnamed because it has no effect: the Java method takes the leaderboard id
// alone.
bool GameCenter::showLeaderboard(const std::string& leaderboardId, LeaderboardTimeScope) {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::showLeaderboard(%s) -->", leaderboardId.c_str());
    jni::ServiceMethod call(kClassPath, "showLeaderboards", "(Ljava/lang/String;)Z",
                            lines("method ERROR showLeaderboards is null\n"));
    if (!call.ok()) {
        return false;
    }
    bool done = call.callBool(call.string(leaderboardId));
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::showLeaderboard <-- %s", done ? "true" : "false");
    return done;
}

bool GameCenter::isUserAuthenticated() {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::isUserAuthenticated %s", m_isConnected ? "true" : "false");
    // Answered from the flag without a call into Java, so it is as current as the last write to
    // m_isConnected.
    return m_isConnected;
}

bool GameCenter::submitAchievement(const std::string& achievementId, int progress, int target) {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::submitAchievement(%s, %d, %d) -->", achievementId.c_str(), progress,
          target);
    jni::ServiceMethod call(kClassPath, "submitAchievements", "(Ljava/lang/String;I)Z",
                            lines("method ERROR submitAchievements is null\n"));
    if (!call.ok()) {
        return false;
    }
    // Only the id and progress reach Java, as the signature shows; target appears in the log line
    // alone.
    bool done = call.callBool(call.string(achievementId), static_cast<jint>(progress));
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::submitAchievement <-- %s", done ? "true" : "false");
    return done;
}

bool GameCenter::showAchievement() {
    // The Java method takes no parameters, so the argument pack of ask() is empty.
    return ask("showAchievement", "showAchievements", "()Z", "method ERROR showAchievements is null\n");
}

bool GameCenter::revealAchievement(const std::string& achievementId) {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::revealAchievement(%s) -->", achievementId.c_str());
    jni::ServiceMethod call(kClassPath, "revealAchievement", "(Ljava/lang/String;)Z",
                            lines("method ERROR revealAchievement is null\n"));
    if (!call.ok()) {
        return false;
    }
    // The Java string is made through the same call object, and only after ok() has confirmed that
    // the method can be used.
    bool done = call.callBool(call.string(achievementId));
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::revealAchievement <-- %s", done ? "true" : "false");
    return done;
}

bool GameCenter::unlockAchievement(const std::string& achievementId) {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::unlockAchievement(%s) -->", achievementId.c_str());
    jni::ServiceMethod call(kClassPath, "unlockAchievement", "(Ljava/lang/String;)Z",
                            lines("method ERROR unlockAchievement is null\n"));
    if (!call.ok()) {
        return false;
    }
    // False can mean that Java refused or, from the early return above, that it was never asked;
    // the exit log line appears only in the first case.
    bool done = call.callBool(call.string(achievementId));
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::unlockAchievement <-- %s", done ? "true" : "false");
    return done;
}

bool GameCenter::connect() {
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::connect -->");
    jni::ServiceMethod call(kClassPath, "fullConnect", "()V", lines("method ERROR fullConnect is null\n"));
    if (!call.ok()) {
        return false;
    }
    // fullConnect is a void method, so the true below says only that it was called, not that a
    // connection exists. m_isConnected is not touched here; callers wanting the state ask
    // isUserAuthenticated().
    call.callVoid();
    qvLog(QvLogLevel::Debug, "QV", "GameCenter::connect <--");
    return true;
}

} // namespace NQS
