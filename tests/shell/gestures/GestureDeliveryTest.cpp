// Gestures reported on Java threads reach the listeners on the GL thread at
// the next frame: each kind only those holding its identifier, newest first.
#include "shell/gestures/GestureTest.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using qvServices::CCGestureRecognizer;
using testing::ElementsAre;
using testing::IsEmpty;

class GestureDelivery : public GestureTest {
protected:
    void call(const std::string& method, const std::vector<std::string>& args = {}) {
        callOnJavaThread(kGestures, method, args);
    }
    std::vector<std::string> journal;
};

TEST_F(GestureDelivery, EachKindReachesItsHoldersNewestFirst) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    RecordingListener older("old", &journal), newer("new", &journal), deaf("deaf", &journal);
    older.m_tapRecognizer = 2;
    older.m_panRecognizer = 3;
    older.m_pinchRecognizer = 1;
    newer.m_tapRecognizer = 2;
    newer.m_rotationRecognizer = 4;
    recognizer->attachListener(&older, "", false);
    recognizer->attachListener(&newer, "", false);
    recognizer->attachListener(&deaf, "", false);
    recognizer->attachListener(nullptr, "", false); // ignored

    call("notifyTap");
    call("notifyPanStarted");
    call("notifyPan", {"1", "2", "3", "4"});
    call("notifyPinchStarted");
    call("notifyPinch", {"1.1", "5", "6"});
    call("notifyRotation", {"0.5"});
    call("notifyRotateStarted");
    call("notifyGestureEnded", {"2"});
    EXPECT_THAT(journal, IsEmpty()) << "delivered on the Java thread";

    frame();
    EXPECT_THAT(journal, ElementsAre("new.tap2", "old.tap2", "old.panStarted", "old.pan3", "old.pinchStarted",
                                     "old.pinch1", "new.rotation4", "deaf.rotateStarted", "new.rotateStarted",
                                     "old.rotateStarted", "deaf.ended2", "new.ended2", "old.ended2"));
    EXPECT_TRUE(logged("Java_com_brevlin_mobile_services_GestureWrapperJni_notifyPinch -->"));
}

TEST_F(GestureDelivery, SwipesOnlyWhileTheLastPanRequestEnabledThem) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    RecordingListener panner("p", &journal);
    panner.m_panRecognizer = 3;
    recognizer->attachListener(&panner, "", false);
    const std::vector<std::string> swipe = {"700", "0", "1", "2", "3", "4"};

    call("notifySwipe", swipe);
    frame();
    recognizer->addPanRecognizer(1, 5, false, true);
    call("notifySwipe", swipe);
    frame();
    recognizer->addPanRecognizer(1, 5, false, false);
    call("notifySwipe", swipe);
    frame();
    EXPECT_THAT(journal, ElementsAre("p.swipe3:700"));
    EXPECT_EQ(logLinesWith("onSwipe()").size(), 1u);
}

TEST_F(GestureDelivery, NothingHappensBeforeTheRecognizerExists) {
    call("notifyTap");
    call("notifyGestureEnded", {"0"});
    frame();
    EXPECT_EQ(CCGestureRecognizer::existingInstance(), nullptr);

    // Reports queued before the first Instance() but run after it are delivered.
    call("notifyTap");
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    RecordingListener tapper("t", &journal);
    tapper.m_tapRecognizer = 2;
    recognizer->attachListener(&tapper, "", false);
    frame();
    EXPECT_THAT(journal, ElementsAre("t.tap2"));
}

TEST_F(GestureDelivery, AReportWithANonFiniteValueIsDropped) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    RecordingListener all("a", &journal);
    all.m_panRecognizer = 3;
    all.m_pinchRecognizer = 1;
    all.m_rotationRecognizer = 4;
    recognizer->attachListener(&all, "", false);
    recognizer->addPanRecognizer(1, 5, false, true);

    call("notifyPan", {"NaN", "0", "0", "0"});
    call("notifyPinch", {"Infinity", "0", "0"});
    call("notifyRotation", {"-Infinity"});
    call("notifySwipe", {"1", "1", "1", "1", "1", "NaN"});
    call("notifyPan", {"1", "0", "0", "0"});
    frame();
    EXPECT_THAT(journal, ElementsAre("a.pan3"));
    EXPECT_TRUE(logged(
        "Java_com_brevlin_mobile_services_GestureWrapperJni_notifyPinch: dropped, a value is not a finite number"));
}

TEST_F(GestureDelivery, RemovedOrDestroyedListenersAreNeverCalledAgain) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    auto doomed = std::make_unique<RecordingListener>("doomed", &journal);
    auto closed = std::make_unique<RecordingListener>("closed", &journal);
    RecordingListener removed("removed", &journal), closer("closer", &journal);
    for (RecordingListener* l : {doomed.get(), &removed, closed.get(), &closer}) {
        l->m_tapRecognizer = 2;
        recognizer->attachListener(l, "", false);
    }
    // The newest, on its tap, removes one listener and destroys another (its
    // screen closed): neither hears this tap or any later one.
    bool closedOnce = false;
    closer.onTapHook = [&] {
        if (closedOnce) return;
        closedOnce = true;
        recognizer->removeListener(&removed);
        closed.reset();
    };
    doomed.reset(); // destroyed while attached

    call("notifyTap");
    frame();
    call("notifyTap");
    frame();
    EXPECT_THAT(journal, ElementsAre("closer.tap2", "closer.tap2"));
    EXPECT_FALSE(recognizer->isAttached(&removed));
}

TEST_F(GestureDelivery, OwnedListenersGoWithTheRecognizer) {
    struct Owned : RecordingListener {
        explicit Owned(bool* gone) : RecordingListener("owned", nullptr), m_gone(gone) {}
        ~Owned() override { *m_gone = true; }
        bool* m_gone;
    };
    bool ownedGone = false;
    CCGestureRecognizer::Instance()->attachListener(new Owned(&ownedGone), "owned", true);
    CCGestureRecognizer::resetForTests();
    EXPECT_TRUE(ownedGone);
}

} // namespace
