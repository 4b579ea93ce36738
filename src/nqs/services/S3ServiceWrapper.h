// Remote files: downloads asked of the Java side, and the outcome of each
// fanned out to the registered observers on the GL thread. The Java side
// reports outcomes on its own threads through the export
// Java_com_brevlin_mobile_services_S3ServiceWrapperJni_notifyWrapper, which
// hands them over through NQS::GlThreadQueue: observers are called at the next
// drain, in the order the outcomes arrived.
#pragma once

#include "nqs/services/INotification.h"

#include <set>
#include <string>
#include <vector>

namespace NQS {

class S3ServiceWrapper {
public:
    // Process-wide; created on first use, never destroyed.
    static S3ServiceWrapper* instance();

    // GL thread. Registering again cancels a pending removal.
    void registerObserver(INotification* observer);
    // GL thread; may be called from inside an observer operation. The
    // observer leaves at the start of the next event: if it has not been
    // reached in the event being delivered, it is still called this time.
    void unRegisterObserver(INotification* observer);
    // GL thread. "fileLoaded", "fileDoesntExist", "fileNotReachable" (with the
    // path) and "remoteConfigUpdateDone" (without) reach every observer in
    // ascending address order; any other name reaches nobody. An observer
    // registered during the walk is called only if it sorts after the one
    // being called.
    void sendNotification(const std::string& eventName, const std::string& path);

    // Starts a download; its outcome arrives later as an event. Without the
    // Java side nothing happens and no event follows.
    void loadRemoteResource(const std::string& resource, const std::string& pathToSave);
    bool hasNetwork();

    // Without effect; nothing in the system calls them.
    void loadRemoteResourceAsync(const std::string& resource, const std::string& pathToSave);
    long getFileSize(const std::string& path); // always 0
    void listAllObjectsInBucket(std::vector<std::string>& list);
    void listObjectsInBucket(std::vector<std::string>& list, const std::string& prefix);

    // For tests: the process-wide wrapper forgets every observer.
    static void resetForTests();

private:
    S3ServiceWrapper() = default;

    std::set<INotification*> m_observers;       // ordered by address
    std::set<INotification*> m_pendingRemovals; // taken out at the next event
};

} // namespace NQS
