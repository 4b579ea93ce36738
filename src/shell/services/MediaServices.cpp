#include "shell/services/MediaServices.h"

#include "core/testing/ResetForTests.h"
#include "nqs/jni/ServiceMethod.h"

namespace QVRecorder {
namespace {

const char* const kRecorder = "com/brevlin/mobile/services/AudioRecorder";

NQS::jni::MissingLines lines(const char* methodMissing) {
    return {"ERROR AudioRecorderClass is null\n", "ERROR AudioRecorder is null\n", methodMissing};
}

SimpleRecordEngine*& shared() {
    static SimpleRecordEngine* engine = nullptr;
    return engine;
}

const NQS::ResetForTestsHook kResetHook(NQS::ResetLayer::shell, "QVRecorder::SimpleRecordEngine",
                                        [] { SimpleRecordEngine::end(); });

} // namespace

SimpleRecordEngine* SimpleRecordEngine::sharedEngine() {
    if (!shared()) shared() = new SimpleRecordEngine;
    return shared();
}

void SimpleRecordEngine::end() {
    delete shared();
    shared() = nullptr;
}

void SimpleRecordEngine::startRecording(const std::string& path, int format) {
    NQS::jni::ServiceMethod call(kRecorder, "start", "(Ljava/lang/String;I)V", lines("ERROR start method is null\n"));
    call.callVoid(call.string(path), static_cast<jint>(format));
}

void SimpleRecordEngine::stopRecording() {
    NQS::jni::ServiceMethod call(kRecorder, "stop", "()V", lines("ERROR stop method is null\n"));
    call.callVoid();
}

bool SimpleRecordEngine::isRecording() {
    NQS::jni::ServiceMethod call(kRecorder, "isRecording", "()Z", lines("ERROR isRecording method is null\n"));
    return call.callBool();
}

} // namespace QVRecorder

VideoPlayer::VideoPlayer(const char* path, bool flag)
    : m_path(path ? path : ""), m_hasPath(path != nullptr), m_flag(flag) {}

void VideoPlayer::Play() {
    NQS::jni::MissingLines missing;
    missing.classMissing = "ERROR VideoPlayerServiceClass is null\n";
    missing.objectMissing = "ERROR VideoPlayerService is null\n";
    missing.methodMissing = "ERROR initAndPlay method is null\n";
    NQS::jni::ServiceMethod call("com/brevlin/mobile/services/VideoPlayerService", "initAndPlay",
                                 "(Ljava/lang/String;)V", missing);
    call.callVoid(call.string(m_path));
}
