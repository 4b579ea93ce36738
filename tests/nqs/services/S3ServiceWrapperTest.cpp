/*
 * Exercises how the wrapper hands file events to its observers and how downloads turn into such
 * events. The observers write into one shared log, which makes the order between them visible.
 * Their onCall hook lets a test change the registrations in the middle of an event. Download
 * outcomes do not arrive directly: they wait as tasks in the GL thread queue until a drain.
 */
#include "../jni/JavaServiceTest.h"

#include "nqs/services/S3ServiceWrapper.h"
#include "nqs/threading/GlThreadQueue.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Records its calls in a shared log as "<name>.<operation>(<path>)".
class Observer : public NQS::INotification {
public:
    std::string name;
    // Borrowed from the fixture, whose SetUp must set it before the first event, because note uses
    // it unchecked.
    std::vector<std::string>* log = nullptr;
    // Runs after the log entry is written, so the log shows this call ahead of whatever the hook
    // causes.
    std::function<void()> onCall;

    void fileLoaded(const char* path) override { note("fileLoaded", path); }
    void fileDoesntExist(const char* path) override { note("fileDoesntExist", path); }
    void fileNotReachable(const char* path) override { note("fileNotReachable", path); }
    void configurationUpdateDone() override { note("configurationUpdateDone", ""); }

private:
    void note(const char* operation, const char* path) {
        log->push_back(name + "." + operation + "(" + path + ")");
        if (onCall) {
            onCall();
        }
    }
};

class RemoteFiles : public JavaServiceTest {
protected:
    void SetUp() override {
        JavaServiceTest::SetUp();
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            observers[i].name = names[i];
            observers[i].log = &log;
        }
    }
    NQS::S3ServiceWrapper& wrapper = *NQS::S3ServiceWrapper::instance();
    Observer observers[3]; // ascending addresses: A < B < C
    Observer& a = observers[0];
    Observer& b = observers[1];
    Observer& c = observers[2];
    std::vector<std::string> log;
};

TEST_F(RemoteFiles, EventsReachObserversInAddressOrder) {
    wrapper.registerObserver(&c);
    wrapper.registerObserver(&a);
    // Registering the same observer twice has no further effect: A appears once per event in the
    // log.
    wrapper.registerObserver(&a);
    wrapper.sendNotification("fileLoaded", "p.png");
    wrapper.sendNotification("fileDoesntExist", "q");
    wrapper.sendNotification("fileNotReachable", "r");
    // This event has a different name from the method it leads to, and its text is dropped. The
    // unknown name on the next line calls nobody.
    wrapper.sendNotification("remoteConfigUpdateDone", "ignored");
    wrapper.sendNotification("somethingElse", "s");
    EXPECT_EQ(log, (std::vector<std::string>{"A.fileLoaded(p.png)", "C.fileLoaded(p.png)", "A.fileDoesntExist(q)",
                                             "C.fileDoesntExist(q)", "A.fileNotReachable(r)", "C.fileNotReachable(r)",
                                             "A.configurationUpdateDone()", "C.configurationUpdateDone()"}));
}

TEST_F(RemoteFiles, AnObserverRemovedDuringAnEventIsStillCalledThisTime) {
    wrapper.registerObserver(&a);
    wrapper.registerObserver(&b);
    // A has the lower address and is called first, so B is unregistered before its own turn. B
    // still gets event 1 and is gone from event 2 on.
    a.onCall = [&] { wrapper.unRegisterObserver(&b); };
    wrapper.sendNotification("fileLoaded", "1");
    a.onCall = nullptr;
    wrapper.sendNotification("fileLoaded", "2");
    EXPECT_EQ(log, (std::vector<std::string>{"A.fileLoaded(1)", "B.fileLoaded(1)", "A.fileLoaded(2)"}));
}

TEST_F(RemoteFiles, RegisteringAgainBeforeTheNextEventKeepsTheObserver) {
    wrapper.registerObserver(&a);
    // No event comes between the removal and the new registration, so this checks that a removal
    // still waiting to take effect is cancelled by registering again.
    wrapper.unRegisterObserver(&a);
    wrapper.registerObserver(&a);
    wrapper.sendNotification("fileLoaded", "x");
    EXPECT_EQ(log, std::vector<std::string>{"A.fileLoaded(x)"});
}

TEST_F(RemoteFiles, AnObserverAddedDuringAnEventIsCalledOnlyIfItSortsLater) {
    wrapper.registerObserver(&b);
    // When B is called, delivery has already passed A's place in the address order but not C's, so
    // only C still gets this event.
    b.onCall = [&] {
        wrapper.registerObserver(&a);
        wrapper.registerObserver(&c);
    };
    wrapper.sendNotification("fileLoaded", "x");
    EXPECT_EQ(log, (std::vector<std::string>{"B.fileLoaded(x)", "C.fileLoaded(x)"}));
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(RemoteFiles, DownloadOutcomesArriveOnTheGlThreadAfterTheDrain) {
    wrapper.registerObserver(&a);
    std::string target = testing::TempDir() + "remote_campaign.txt";
    // Removes what an earlier run may have left, so the text read at the end must come from this
    // download.
    std::remove(target.c_str());
    javatest::setState("S3Service.remote.campaign.txt", "hello");

    wrapper.loadRemoteResource("campaign.txt", target);
    wrapper.loadRemoteResource("missing.txt", target);
    // Switched off only for the third request, so the three calls end in three different ways:
    // loaded, not existing and not reachable.
    javatest::setState("S3Service.hasNetwork", "false");
    wrapper.loadRemoteResource("campaign.txt", target);
    EXPECT_TRUE(log.empty());
    // One task per request, whatever its outcome; until they are drained the observers have heard
    // nothing.
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 3u);

    NQS::GlThreadQueue::instance().drain();
    EXPECT_EQ(log, (std::vector<std::string>{"A.fileLoaded(" + target + ")", "A.fileDoesntExist(" + target + ")",
                                             "A.fileNotReachable(" + target + ")"}));
    // The two failed requests had the same target and left the file as the first one wrote it.
    EXPECT_EQ(readFile(target), "hello");
    EXPECT_FALSE(wrapper.hasNetwork());
}

TEST_F(RemoteFiles, WithoutTheJavaServiceNothingHappens) {
    // Shows that the answer is true while the class can be found, so the false below is caused by
    // hiding it.
    EXPECT_TRUE(wrapper.hasNetwork());
    hideClass("com/brevlin/mobile/services/S3Service");
    EXPECT_FALSE(wrapper.hasNetwork());
    EXPECT_TRUE(logged("S3ServiceWrapper::hasNetwork: ERROR s3ServiceClass is null"));
    wrapper.loadRemoteResource("campaign.txt", "/tmp/x");
    // No task is queued at all, so observers would not even get a fileNotReachable event.
    EXPECT_EQ(NQS::GlThreadQueue::instance().pendingCount(), 0u);
}

} // namespace
