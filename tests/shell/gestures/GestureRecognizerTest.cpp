// Recognizer requests and removals: what is asked of the engine activity's
// Java statics, and which identifiers are kept.
#include "shell/gestures/GestureTest.h"

#include <gmock/gmock.h>

namespace {

using qvServices::CCGestureRecognizer;
using qvServices::CCGestureRecognizerImpl;
using testing::ElementsAre;
using testing::IsEmpty;

using GestureRequests = GestureTest;

// Follows requests from CCGestureRecognizer down to the static Java methods of the engine activity
// and compares the recorded calls as text. A request returns the identifier of its kind and may
// store it; a removal takes an entry away and switches the Java gesture off once no entry of that
// kind is left. Shared identifiers live in static members, where -1 means none, so leftovers from
// one case would change the next. Several tests empty the call record after their preparation, so
// that only the step being checked is compared.
TEST_F(GestureRequests, SharedAndUnsharedRequestsOfEveryKind) {
    // Making each request twice separates sharing from repeating: one Java call and one entry mean
    // that the second request was served from the first, two of each mean that both went through.
    struct Case {
        const char* what;
        std::function<long(CCGestureRecognizer&)> request; // made twice
        long id;
        std::vector<std::string> calls;
        std::size_t stored; // entries of id afterwards
    };
    // A long press answers its identifier 6 but neither calls Java nor stores an entry, so looking
    // it up by tag gives 0.
    const std::vector<Case> cases = {
        {"shared pinch",
         [](CCGestureRecognizer& r) { return r.addPinchRecognizer(true); },
         1,
         {"setPinchGestureEnabled(true)"},
         1},
        {"unshared pinch",
         [](CCGestureRecognizer& r) { return r.addPinchRecognizer(false); },
         1,
         {"setPinchGestureEnabled(true)", "setPinchGestureEnabled(true)"},
         2},
        {"shared tap",
         [](CCGestureRecognizer& r) { return r.addTapRecognizer(1, 1, true); },
         2,
         {"setTapGestureEnabled(true)"},
         1},
        {"unshared tap",
         [](CCGestureRecognizer& r) { return r.addTapRecognizer(1, 1, false); },
         2,
         {"setTapGestureEnabled(true)", "setTapGestureEnabled(true)"},
         2},
        {"shared rotation",
         [](CCGestureRecognizer& r) { return r.addRotationRecognizer(true); },
         4,
         {"setRotationGestureEnabled(true)"},
         1},
        {"unshared rotation",
         [](CCGestureRecognizer& r) { return r.addRotationRecognizer(false); },
         4,
         {"setRotationGestureEnabled(true)", "setRotationGestureEnabled(true)"},
         2},
        // A shared pan asks Java again with its touch count and stores nothing more.
        {"shared pan",
         [](CCGestureRecognizer& r) { return r.addPanRecognizer(2, 5, true, false); },
         3,
         {"setPanGestureEnabled(true,2)", "setPanGestureEnabled(true,2)"},
         1},
        {"unshared pan",
         [](CCGestureRecognizer& r) { return r.addPanRecognizer(1, 5, false, false); },
         3,
         {"setPanGestureEnabled(true,1)", "setPanGestureEnabled(true,1)"},
         2},
        {"long press", [](CCGestureRecognizer& r) { return r.addLongPressRecognizer(0.5f, 1, 1, 10); }, 6, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shared identifiers outlast a round. Without the reset a shared request could be
        // answered from an earlier round and make no Java call.
        CCGestureRecognizer::resetForTests();
        javatest::clearCalls();
        CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
        EXPECT_EQ(c.request(*recognizer), c.id);
        EXPECT_EQ(c.request(*recognizer), c.id);
        EXPECT_EQ(activityCalls(), c.calls);
        EXPECT_EQ(recognizer->implementation().countOf(c.id), c.stored);
        // The lookup returns the identifier itself while at least one entry is held, and 0
        // otherwise.
        EXPECT_EQ(recognizer->getRecognizerByTag(c.id), c.stored > 0 ? c.id : 0);
    }
}

TEST_F(GestureRequests, AMissingActivityGivesZeroWhichIsStored) {
    // With the class hidden the lookup fails before a Java method can be called, so the call
    // record stays empty and the log carries the reason.
    hideClass(kActivity);
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    EXPECT_EQ(recognizer->addPinchRecognizer(true), 0);
    EXPECT_EQ(recognizer->addPanRecognizer(1, 5, false, false), 0);
    // Both failed requests stored their 0, the shared pinch and the unshared pan alike, hence two
    // entries.
    EXPECT_EQ(recognizer->implementation().countOf(0), 2u);
    // A 0 here differs from the -1 that means no shared recognizer: the failed request's answer
    // has been kept as the shared identifier.
    EXPECT_EQ(CCGestureRecognizerImpl::s_sharedPinch, 0);
    EXPECT_THAT(activityCalls(), IsEmpty());
    EXPECT_TRUE(logged("CCGestureRecognizerImpl::addPinchRecognizer: ERROR activity class is null"));

    // A class without the method fails the same way, naming the method.
    NQS::jni::redirectClassForTests(kActivity, "java/lang/Object");
    EXPECT_EQ(recognizer->addRotationRecognizer(false), 0);
    EXPECT_TRUE(logged("CCGestureRecognizerImpl::addRotationRecognizer: ERROR setRotationGestureEnabled is null"));
}

TEST_F(GestureRequests, RemovalDisablesAKindWithItsLastEntry) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    // Unshared requests add an entry each, so the identifier 1 is held twice and takes two
    // removals to go.
    recognizer->addPinchRecognizer(false);
    recognizer->addPinchRecognizer(false);
    recognizer->addPanRecognizer(2, 5, false, false);
    javatest::clearCalls();

    // One of two entries goes. Java is not told, because the remaining entry still needs the
    // gesture.
    recognizer->removeRecognizer(1, false);
    EXPECT_THAT(activityCalls(), IsEmpty());
    recognizer->removeRecognizer(1, false);
    EXPECT_THAT(activityCalls(), ElementsAre("setPinchGestureEnabled(false)"));
    EXPECT_THAT(logLinesWith("CCGestureRecognizerImpl::removeRecognizer - "),
                ElementsAre("CCGestureRecognizerImpl::removeRecognizer - NO NEED TO disable gesture.",
                            "CCGestureRecognizerImpl::removeRecognizer - gesture disabled."));
    EXPECT_TRUE(logged("CCGestureRecognizerImpl::removeRecognizer 1"));
    EXPECT_TRUE(logged("CCGestureRecognizerImpl::removeRecognizer Success"));

    javatest::clearCalls();
    recognizer->removeRecognizer(3, false);
    // Switching off passes a touch count of 1, although the pan was requested with 2.
    EXPECT_THAT(activityCalls(), ElementsAre("setPanGestureEnabled(false,1)"));
    EXPECT_EQ(recognizer->getRecognizerByTag(3), 0);
}

TEST_F(GestureRequests, TheLastUserFlagKeepsASharedRecognizerForOtherListeners) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    RecordingListener painting("painting", nullptr), editor("editor", nullptr);
    // Both listeners hold the identifier 1 while it is stored once, so the number of entries
    // cannot show how many users there are. The listeners' own fields show it.
    painting.m_pinchRecognizer = static_cast<unsigned long>(recognizer->addPinchRecognizer(true));
    editor.m_pinchRecognizer = static_cast<unsigned long>(recognizer->addPinchRecognizer(true));
    // The removal below finds its users among the attached listeners, so both have to be attached
    // first.
    recognizer->attachListener(&painting, "", false);
    recognizer->attachListener(&editor, "", false);
    javatest::clearCalls();

    // The flag true asks to remove only for the last user. Two attached listeners hold the
    // identifier 1, so neither the entry nor the shared mark changes.
    recognizer->removeRecognizer(1, true); // two holders: stays
    EXPECT_THAT(activityCalls(), IsEmpty());
    EXPECT_EQ(CCGestureRecognizerImpl::s_sharedPinch, 1);

    // Detaching editor leaves painting as the one holder. It counts as the caller itself and no
    // longer blocks the removal.
    recognizer->removeListener(&editor);
    recognizer->removeRecognizer(1, true); // the caller alone: goes, and is no longer shared
    EXPECT_THAT(activityCalls(), ElementsAre("setPinchGestureEnabled(false)"));
    EXPECT_EQ(CCGestureRecognizerImpl::s_sharedPinch, -1);

    javatest::clearCalls();
    // With the shared mark back at -1, the next shared request reaches Java again and is not
    // answered from memory.
    EXPECT_EQ(recognizer->addPinchRecognizer(true), 1);
    EXPECT_THAT(activityCalls(), ElementsAre("setPinchGestureEnabled(true)"));
}

TEST_F(GestureRequests, RemovingAllSwitchesOffEachKindHeld) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    recognizer->addPinchRecognizer(true);
    // Pinch now has two entries, yet removing all must switch it off once: the calls go by kind
    // and not by entry.
    recognizer->addPinchRecognizer(false);
    recognizer->addPanRecognizer(2, 5, true, true);
    // Nothing is stored for a long press, so it adds no call to the removal.
    recognizer->addLongPressRecognizer(1, 1, 1, 1);
    javatest::clearCalls();

    recognizer->removeAllRecognizers();
    EXPECT_THAT(activityCalls(), ElementsAre("setPinchGestureEnabled(false)", "setPanGestureEnabled(false,1)"));
    EXPECT_EQ(recognizer->getRecognizerByTag(1), 0);
    EXPECT_EQ(CCGestureRecognizerImpl::s_sharedPinch, -1);
    EXPECT_EQ(CCGestureRecognizerImpl::s_sharedPan, -1);

    javatest::clearCalls();
    // A second round finds nothing held and must stay silent towards Java.
    recognizer->removeAllRecognizers();
    EXPECT_THAT(activityCalls(), IsEmpty());
}

TEST_F(GestureRequests, TheActiveRectangleGoesToJavaAndBack) {
    CCGestureRecognizer* recognizer = CCGestureRecognizer::Instance();
    recognizer->setActiveRect(engine::Rect(10, 20, 300.5f, 400));
    // The calls show the four values as Java prints them, while the log line shows them with six
    // decimals.
    EXPECT_THAT(activityCalls(), ElementsAre("setActiveRect(10.0,20.0,300.5,400.0)"));
    EXPECT_TRUE(logged("CCGestureRecognizerImpl::setActiveRect 10.000000 20.000000 300.500000 400.000000<---"));
    EXPECT_EQ(recognizer->getActiveRect(), engine::Rect(10, 20, 300.5f, 400));

    hideClass(kActivity);
    // Without the class the getter falls back to the zero rectangle and does not repeat the last
    // one set.
    EXPECT_EQ(recognizer->getActiveRect(), engine::kRectZero);
    recognizer->setActiveRect(engine::Rect(1, 2, 3, 4)); // logged, nothing else
    EXPECT_TRUE(logged("CCGestureRecognizerImpl::getActiveRect: ERROR activity class is null"));
    EXPECT_TRUE(logged("CCGestureRecognizerImpl::setActiveRect: ERROR activity class is null"));
}

} // namespace
