/*
 * Passes download and network questions to the Java service and spreads its events among
 * registered observers. An event enters through the exported function at the end, which copies the
 * texts and posts them to the GL thread queue, where sendNotification picks the observer method by
 * event name. Two collections carry the state: the observers, and the removals waiting to be
 * applied. Unregistering only marks an observer, so a walk in progress never has an element erased
 * under it.
 */
#include "nqs/services/S3ServiceWrapper.h"

#include "nqs/jni/ExportGuard.h"
#include "nqs/jni/ServiceMethod.h"
#include "core/log/qvLog.h"
#include "core/testing/ResetForTests.h"
#include "nqs/threading/GlThreadQueue.h"

#include <jni.h>

#include <functional>

namespace NQS {

namespace {

constexpr const char* kClassPath = "com/brevlin/mobile/services/S3Service";

const ResetForTestsHook kResetHook(ResetLayer::nqs, "NQS::S3ServiceWrapper", [] { S3ServiceWrapper::resetForTests(); });

} // namespace

S3ServiceWrapper* S3ServiceWrapper::instance() {
    static S3ServiceWrapper* wrapper = new S3ServiceWrapper();
    return wrapper;
}

// Also cancels a waiting removal: without the erase, an observer that unregisters and registers
// again before the next event would be dropped by it.
void S3ServiceWrapper::registerObserver(INotification* observer) {
    m_observers.insert(observer);
    m_pendingRemovals.erase(observer);
}

// The observer is taken out at the start of the next sendNotification. During a walk it can still
// be called, so it must stay alive until that walk ends.
void S3ServiceWrapper::unRegisterObserver(INotification* observer) { m_pendingRemovals.insert(observer); }

void S3ServiceWrapper::sendNotification(const std::string& eventName, const std::string& path) {
    // Applied before the walk begins, and also when the event name turns out to be unknown.
    for (INotification* gone : m_pendingRemovals) {
        m_observers.erase(gone);
    }
    m_pendingRemovals.clear();

    std::function<void(INotification*)> operation;
    // Points into path, which outlives the walk because operation is local. An observer that needs
    // the text after its call must copy it.
    const char* p = path.c_str();
    if (eventName == "fileLoaded") {
        operation = [p](INotification* o) { o->fileLoaded(p); };
    } else if (eventName == "fileDoesntExist") {
        operation = [p](INotification* o) { o->fileDoesntExist(p); };
    } else if (eventName == "fileNotReachable") {
        operation = [p](INotification* o) { o->fileNotReachable(p); };
    } else if (eventName == "remoteConfigUpdateDone") {
        // The event name and the method name differ here, and the path is dropped.
        operation = [](INotification* o) { o->configurationUpdateDone(); };
    } else {
        qvLog(QvLogLevel::Debug, "QV", "S3ServiceWrapper::sendNotification: no observer operation for %s",
              eventName.c_str());
        return;
    }
    // Walk by address rather than by iterator: observers may register during
    // the walk (removals only become pending, so nothing is erased here).
    auto it = m_observers.begin();
    while (it != m_observers.end()) {
        INotification* observer = *it;
        // A registered null is skipped, yet the walk still moves past it.
        if (observer != nullptr) {
            operation(observer);
        }
        // Finds the next higher address in the collection as it is now. With observers at 10, 20
        // and 30, if 20 registers one at 25 it is called next, while one at 15 waits for the next
        // event.
        it = m_observers.upper_bound(observer);
    }
}

void S3ServiceWrapper::loadRemoteResource(const std::string& resource, const std::string& pathToSave) {
    qvLog(QvLogLevel::Debug, "QV", "S3ServiceWrapper::loadRemoteResource(%s, %s) --->", resource.c_str(),
          pathToSave.c_str());
    jni::ServiceMethod call(kClassPath, "loadRemoteResource", "(Ljava/lang/String;Ljava/lang/String;)V",
                            {"S3ServiceWrapper::loadRemoteResource: ERROR s3ServiceClass is null\n",
                             "S3ServiceWrapper::loadRemoteResource: ERROR s3Service is null\n",
                             "S3ServiceWrapper::loadRemoteResource: ERROR loadRemoteResourceMethod is null\n"});
    if (!call.ok()) {
        return;
    }
    // The arguments follow the signature: what to fetch, then where to save it.
    call.callVoid(call.string(resource), call.string(pathToSave));
    qvLog(QvLogLevel::Debug, "QV", "S3ServiceWrapper::loadRemoteResource <---");
}

bool S3ServiceWrapper::hasNetwork() {
    jni::ServiceMethod call(kClassPath, "hasNetwork", "()Z",
                            {"S3ServiceWrapper::hasNetwork: ERROR s3ServiceClass is null\n",
                             "S3ServiceWrapper::hasNetwork: ERROR s3Service is null\n",
                             "CS3ServiceWrapper::hasNetwork: ERROR hasNetworkMethod is null\n"});
    // false therefore means either no network or a Java service that couldn't be reached; only the
    // log tells them apart.
    if (!call.ok()) {
        return false;
    }
    bool network = call.callBool();
    qvLog(QvLogLevel::Debug, "QV", "S3ServiceWrapper::hasNetwork 3");
    return network;
}

void S3ServiceWrapper::loadRemoteResourceAsync(const std::string& resource, const std::string&) {
    qvLog(QvLogLevel::Debug, "QV", "S3ServiceWrapper::loadRemoteResourceAsync(%s): not supported", resource.c_str());
}

long S3ServiceWrapper::getFileSize(const std::string&) { return 0; }

// The caller's vector is left as it was, not cleared.
void S3ServiceWrapper::listAllObjectsInBucket(std::vector<std::string>&) {
    qvLog(QvLogLevel::Debug, "QV", "S3ServiceWrapper::listAllObjectsInBucket: not supported");
}

void S3ServiceWrapper::listObjectsInBucket(std::vector<std::string>&, const std::string&) {
    jni::ServiceMethod call(kClassPath, "hasNetwork", "()Z",
                            {"S3ServiceWrapper::listObjectsInBucket: ERROR s3ServiceClass is null\n",
                             "S3ServiceWrapper::listObjectsInBucket: ERROR s3Service is null\n", nullptr});
    qvLog(QvLogLevel::Debug, "QV", "S3ServiceWrapper::listObjectsInBucket: not supported");
}

// Empties the wrapper but keeps the object, so pointers obtained from instance() stay valid across
// a reset.
void S3ServiceWrapper::resetForTests() {
    S3ServiceWrapper* wrapper = instance();
    wrapper->m_observers.clear();
    wrapper->m_pendingRemovals.clear();
}

} // namespace NQS

// The JVM finds this function by its name, built from the Java package, class and method, so
// renaming any of them breaks the link.
extern "C" JNIEXPORT void JNICALL Java_com_brevlin_mobile_services_S3ServiceWrapperJni_notifyWrapper(JNIEnv* env,
                                                                                                     jclass,
                                                                                                     jstring eventName,
                                                                                                     jstring path) {
    NQS::jni::runExport("Java_com_brevlin_mobile_services_S3ServiceWrapperJni_notifyWrapper", [&] {
        // env and the jstrings are valid only on this thread and during this call, so the texts
        // are copied first and the posted task captures the copies by value.
        std::string event = NQS::jni::copyString(env, eventName);
        std::string file = NQS::jni::copyString(env, path);
        // The observers start engine timers and change shell state.
        NQS::GlThreadQueue::instance().post(
            [event, file] { NQS::S3ServiceWrapper::instance()->sendNotification(event, file); });
    });
}
