/*
 * Pins down how the notification centre registers, delivers and removes observers. An entry is a
 * pair of name and owner; a post runs the callbacks before it returns, in order of owner address,
 * and leaves out entries removed before their turn. Callbacks may post, add, remove or throw
 * during a delivery, while other threads have to wait for it. The later tests cover the
 * registration object returned by observe, which removes its entry when it ends. Most tests record
 * callbacks as letters in a shared list and compare the whole list, so order, omissions and
 * repeats all show.
 */
#include "nqs/notification/NotificationCenter.h"

#include <engine/Dictionary.h>
#include <engine/String.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using NQS::NotificationCenter;
using NQS::NotificationData;
using NQS::NotificationRegistration;

namespace {

// Owners at known ascending addresses: A < B < C.
class NotificationCenterTest : public testing::Test {
public:
    void* owner(int i) { return &m_owners[i]; }
    void* A() { return owner(0); }
    void* B() { return owner(1); }
    void* C() { return owner(2); }

    // Registers owner o under name, recording its letter and then running extra.
    void listen(const std::string& name, void* o, std::function<void()> extra = nullptr) {
        // The letter is the owner's offset in the array: B is one byte past A, so 'A' + 1 gives
        // "B". The owner must therefore be one of the fixture's own.
        const std::string letter(1, static_cast<char>('A' + (static_cast<char*>(o) - m_owners)));
        EXPECT_TRUE(centre.addObserver(name, o, [this, letter, extra](const std::string&, const NotificationData&) {
            calls.push_back(letter);
            if (extra) extra();
        }));
    }

    // Each test gets a fresh centre, so the counts start at zero. The callbacks made by listen
    // capture the fixture and are meant for this centre only.
    NotificationCenter centre;
    std::vector<std::string> calls;

private:
    char m_owners[3] = {};
};

} // namespace

// A second callback for the same name and owner is refused and the first stays in place. An empty
// name and a null owner are refused too, so the three counts stay at one.
TEST_F(NotificationCenterTest, DuplicateRegistrationIsIgnored) {
    int first = 0, second = 0;
    EXPECT_TRUE(centre.addObserver("LevelUp", A(), [&](const std::string&, const NotificationData&) { ++first; }));
    EXPECT_FALSE(centre.addObserver("LevelUp", A(), [&](const std::string&, const NotificationData&) { ++second; }));
    EXPECT_FALSE(centre.addObserver("", A(), [](const std::string&, const NotificationData&) {}));
    EXPECT_FALSE(centre.addObserver("LevelUp", nullptr, [](const std::string&, const NotificationData&) {}));
    centre.postNotification("LevelUp");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(centre.getRegisteredNotificationsCount(), 1);
    EXPECT_EQ(centre.getObserverObjectsCount(), 1);
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 1);
}

// The centre can be counted by name and by owner, and each removal must update both. A listens to
// two names and B to one, which makes two owners, two names and three registrations.
TEST_F(NotificationCenterTest, RemovalKeepsBothViewsConsistent) {
    listen("ScoreChanged", A());
    listen("LevelUp", A());
    listen("LevelUp", B());
    EXPECT_EQ(centre.getObserverObjectsCount(), 2);
    EXPECT_EQ(centre.getRegisteredNotificationsCount(), 2);
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 3);

    centre.removeObserver(B(), "LevelUp"); // B's last name: B goes
    EXPECT_EQ(centre.getObserverObjectsCount(), 1);
    centre.removeObserver(A(), "ScoreChanged"); // the name's last owner: the name goes
    EXPECT_EQ(centre.getRegisteredNotificationsCount(), 1);
    centre.removeObserver(C(), "LevelUp"); // not registered: nothing
    centre.removeObserver(C());
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 1);

    listen("ScoreChanged", A());
    // Without a name, all the owner's entries go. A held the last entry under both names, so both
    // names disappear with it.
    centre.removeObserver(A());
    EXPECT_EQ(centre.getRegisteredNotificationsCount(), 0);
    EXPECT_EQ(centre.getObserverObjectsCount(), 0);
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 0);
    centre.postNotification("LevelUp");
    EXPECT_TRUE(calls.empty());
}

// Each case registers A, B and C under one name, lets one of them change the registrations from
// its callback, and compares who was served in that same post.
TEST_F(NotificationCenterTest, DeliveryFollowsOwnerAddressesAndRespectsChangesMadeDuringIt) {
    struct Case {
        const char* what;
        int actor; // whose callback acts
        std::function<void(NotificationCenterTest&)> action;
        std::vector<std::string> expected;
    };
    // A callback records its letter before it acts, so B still appears when it removes itself. A
    // removed owner whose turn has not come is left out, and A, added again during B's turn, is
    // not served twice because delivery has already passed its address.
    const std::vector<Case> cases = {
        {"nothing", 0, [](NotificationCenterTest&) {}, {"A", "B", "C"}},
        {"A removes B", 0, [](NotificationCenterTest& t) { t.centre.removeObserver(t.B(), "n"); }, {"A", "C"}},
        {"B removes itself",
         1,
         [](NotificationCenterTest& t) { t.centre.removeObserver(t.B(), "n"); },
         {"A", "B", "C"}},
        {"B removes itself and C",
         1,
         [](NotificationCenterTest& t) {
             t.centre.removeObserver(t.B());
             t.centre.removeObserver(t.C(), "n");
         },
         {"A", "B"}},
        {"A removes everyone",
         0,
         [](NotificationCenterTest& t) {
             for (int i = 0; i < 3; ++i) t.centre.removeObserver(t.owner(i));
         },
         {"A"}},
        {"B re-adds A (already served)",
         1,
         [](NotificationCenterTest& t) {
             t.centre.removeObserver(t.A());
             t.listen("n", t.A());
         },
         {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // Cases leave different entries behind: the first leaves all three, "A removes everyone"
        // none. Leftovers would make the new registrations count as duplicates, and listen would
        // fail.
        for (int i = 0; i < 3; ++i) centre.removeObserver(owner(i));
        // Registered in reverse address order: delivery still goes A, B, C.
        for (int i = 2; i >= 0; --i)
            listen("n", owner(i), i == c.actor ? std::function<void()>([this, &c] { c.action(*this); }) : nullptr);
        centre.postNotification("n");
        EXPECT_EQ(calls, c.expected) << c.what;
    }
    // A removal made during a delivery holds for the next post.
    calls.clear();
    // The last case's callbacks are still registered and would block the new ones for the same
    // owners.
    for (int i = 0; i < 3; ++i) centre.removeObserver(owner(i));
    for (int i = 0; i < 3; ++i)
        listen("n", owner(i), i == 1 ? std::function<void()>([this] { centre.removeObserver(B()); }) : nullptr);
    centre.postNotification("n");
    centre.postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "A", "C"}));
}

// A post with a target reaches that owner alone: A listens to the same name and stays silent. The
// payload's two pointers must arrive unchanged.
TEST_F(NotificationCenterTest, TargetedPostAndPayload) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::String::create("ScoreChanged"), "notificationId");
    int score = 0;
    // Only tells whether the callback ran. The data it points to is a temporary of the post, gone
    // by the time of the check, so it must not be read there.
    const NotificationData* seen = nullptr;
    listen("ScoreChanged", A());
    EXPECT_TRUE(centre.addObserver("ScoreChanged", B(), [&](const std::string& name, const NotificationData& data) {
        calls.push_back("B:" + name);
        seen = &data;
        EXPECT_EQ(data.dictionary, payload);
        EXPECT_EQ(data.object, &score);
    }));
    centre.postNotification("ScoreChanged", NotificationData(payload, &score), B());
    EXPECT_EQ(calls, std::vector<std::string>{"B:ScoreChanged"});
    EXPECT_NE(seen, nullptr);
    // C has no entry under this name, so the post does nothing and the list keeps its single line.
    centre.postNotification("ScoreChanged", NotificationData(payload, &score), C());
    EXPECT_EQ(calls.size(), 1u);
}

// A gets "outer" and records A, then posts "inner", which records the second A before that post
// returns. Only then come A's closing line and B. The inner post runs on the thread already
// delivering, so the centre's lock must let that thread in again.
TEST_F(NotificationCenterTest, NestedPostArrivesBeforeOuterReturns) {
    listen("outer", A(), [this] {
        centre.postNotification("inner");
        calls.push_back("A after inner");
    });
    listen("inner", A());
    listen("outer", B());
    centre.postNotification("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "A after inner", "B"}));
}

TEST_F(NotificationCenterTest, ErrorsAndExceptions) {
    // Captures the report printed for an empty name, which must quote the failed condition.
    // EXPECT_THROW catches the exception, so the capture is ended on the next line either way.
    testing::internal::CaptureStderr();
    EXPECT_THROW(centre.postNotification(""), std::logic_error);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("(!id.empty())"), std::string::npos) << report;

    centre.postNotification("nobody listens");
    listen("n", A(), [] { throw std::runtime_error("observer failed"); });
    listen("n", B());
    // The observer's exception reaches the poster and ends the delivery: A had recorded itself
    // before throwing, B is never called. Both entries stay registered.
    EXPECT_THROW(centre.postNotification("n"), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 2);
    // The lock was released: another thread can use the centre.
    std::thread other([this] { centre.removeObserver(A()); });
    // The check needs a second thread, since the posting thread could enter its own lock again
    // even if it were still held. With the lock left closed, this join would never return.
    other.join();
    centre.postNotification("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

// A delivery on one thread holds back posts from others. The slow callback starts a thread that
// posts, waits a little, and notes whether that post got through meanwhile.
TEST_F(NotificationCenterTest, PostFromAnotherThreadWaitsForDeliveryInProgress) {
    std::atomic<bool> secondAboutToPost{false};
    std::atomic<bool> secondDelivered{false};
    // Starts as true so that the test fails if the slow callback never runs. It needs no atomic,
    // because the callback runs on the posting thread, which is also the one that reads it.
    bool deliveredEarly = true;
    std::thread second;
    centre.addObserver("fromSecond", B(), [&](const std::string&, const NotificationData&) { secondDelivered = true; });
    listen("slow", A(), [&] {
        second = std::thread([&] {
            secondAboutToPost = true;
            centre.postNotification("fromSecond");
        });
        while (!secondAboutToPost) std::this_thread::yield();
        // Gives the second thread time to reach the lock after raising its flag. On a slow machine
        // the pause may be too short to catch an early delivery, but it cannot make a correct
        // centre fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        deliveredEarly = secondDelivered;
    });
    centre.postNotification("slow");
    // The join has to wait until the slow post has returned. Inside the callback it would
    // deadlock, with the second thread waiting for the delivery and the delivery for the thread.
    second.join();
    EXPECT_FALSE(deliveredEarly);
    EXPECT_TRUE(secondDelivered);
}

namespace {

// An observer that registers with its own `this` and reads its own state
// when called, as a screen does: a call after it is gone reads freed memory.
struct Screen {
    // Registers under owner, or under the screen's own address when null.
    Screen(NotificationCenter& centre, std::vector<std::string>& calls, std::string name, void* owner = nullptr)
        : m_name(std::move(name)),
          m_levelUp(centre.observe(
              "LevelUp", owner ? owner : this,
              [this, &calls](const std::string&, const NotificationData&) { calls.push_back(m_name); })) {}

    // Declared before the registration, so it is built first and destroyed last: the entry is
    // removed while the name its callback reads still exists.
    std::string m_name;
    NotificationRegistration m_levelUp;
};

} // namespace

TEST_F(NotificationCenterTest, ARegistrationEndsWithItsOwner) {
    auto screen = std::make_unique<Screen>(centre, calls, "cover");
    EXPECT_TRUE(screen->m_levelUp);
    centre.postNotification("LevelUp");
    EXPECT_EQ(calls, std::vector<std::string>{"cover"});

    // Nothing is removed by hand here. Destroying the screen destroys its registration, which
    // takes the entry with it, and all three counts return to zero.
    screen.reset();
    centre.postNotification("LevelUp");
    EXPECT_EQ(calls, std::vector<std::string>{"cover"});
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 0);
    EXPECT_EQ(centre.getObserverObjectsCount(), 0);
    EXPECT_EQ(centre.getRegisteredNotificationsCount(), 0);
}

// A registration stands for one particular entry and can be moved but not shared. The counts after
// each step show which object still holds one.
TEST_F(NotificationCenterTest, ARegistrationMovesAndRemovesOnlyItsOwnEntry) {
    auto noop = [](const std::string&, const NotificationData&) {};
    // Moved along as a vector of them grows: still one registration each.
    std::vector<NotificationRegistration> kept;
    for (int i = 0; i < 3; ++i) kept.push_back(centre.observe("n", owner(i), noop));
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 3);
    NotificationRegistration moved = std::move(kept[0]);
    EXPECT_FALSE(kept[0]);
    kept[0].reset(); // empty: nothing
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 3);
    // The target held A's entry and receives B's, so A's is removed and the count drops from three
    // to two. The reset below then removes B's and leaves only C's.
    moved = std::move(kept[1]); // the one it held goes, the new one stays
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 2);
    moved.reset();
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 1);

    // A refused registration is empty and leaves the first one alone.
    {
        // C's entry is still held by kept[2], so this request is refused. The empty result is
        // destroyed at the end of the block, and the count of one afterwards shows that it took
        // nothing with it.
        NotificationRegistration duplicate = centre.observe("n", C(), noop);
        EXPECT_FALSE(duplicate);
        EXPECT_FALSE(centre.observe("", A(), noop));
        EXPECT_FALSE(centre.observe("n", nullptr, noop));
    }
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 1);

    // Removed by other means and the pair registered again: the new entry is
    // not the registration's to remove.
    centre.removeObserver(C());
    listen("n", C());
    // kept[2] still refers to C's first entry. Matching by name and owner alone would remove the
    // new one here, and the post below would reach nobody.
    kept[2].reset();
    centre.postNotification("n");
    EXPECT_EQ(calls, std::vector<std::string>{"C"});

    // Outliving its centre: nothing to remove, nothing touched.
    auto own = std::make_unique<NotificationCenter>();
    NotificationRegistration orphan = own->observe("n", A(), noop);
    // The registration must notice that its centre is gone; otherwise the reset below would reach
    // into freed memory.
    own.reset();
    orphan.reset();
}

TEST_F(NotificationCenterTest, AnOwnerGoneDuringADeliveryIsSkippedAndTheOthersServed) {
    // A's callback ends the screen at B; C is still served, in order.
    std::unique_ptr<Screen> screen;
    // Captures the pointer itself by reference, since the screen is created only after this
    // registration.
    ASSERT_TRUE(centre.addObserver("LevelUp", A(), [&](const std::string&, const NotificationData&) {
        calls.push_back("A");
        screen.reset();
    }));
    listen("LevelUp", C());
    // B's address as owner puts the screen between A and C, so it is destroyed just before its
    // turn. Its own heap address could fall anywhere in the order.
    screen = std::make_unique<Screen>(centre, calls, "B", B());
    centre.postNotification("LevelUp");
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 2);

    // A screen that ends itself from its own callback.
    calls.clear();
    centre.removeObserver(A());
    // The callback destroys the object that registered it, and with it the registration. It
    // therefore captures the holder and the list rather than its own object, and does nothing
    // after the reset.
    struct SelfClosing {
        SelfClosing(NotificationCenter& centre, std::unique_ptr<SelfClosing>& holder, std::vector<std::string>& calls)
            : registration(
                  centre.observe("LevelUp", this, [&holder, &calls](const std::string&, const NotificationData&) {
                      calls.push_back("closing");
                      holder.reset();
                  })) {}
        NotificationRegistration registration;
    };
    std::unique_ptr<SelfClosing> closing;
    // The holder is still empty while the object is built and is filled by this assignment. The
    // posts have to come after it, or the callback would reset an empty holder.
    closing = std::make_unique<SelfClosing>(centre, closing, calls);
    centre.postNotification("LevelUp");
    centre.postNotification("LevelUp");
    // The first post serves both and closes the screen; the second finds only C, which is also the
    // one entry left.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "closing"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "C"), 2);
    EXPECT_EQ(centre.getTotalRegistrationsCount(), 1);
}

// The shared centre outlives the test, whereas the owner and the captured counters are locals. The
// entry must be removed before they go out of scope. Posting without data gives the observer two
// null pointers.
TEST(NotificationCenterShared, IsOneStaticCentre) {
    int owner = 0, calls = 0;
    NotificationCenter& centre = NotificationCenter::m_sharedInstance;
    ASSERT_TRUE(centre.addObserver("SharedCheck", &owner, [&](const std::string&, const NotificationData& data) {
        ++calls;
        EXPECT_EQ(data.dictionary, nullptr);
        EXPECT_EQ(data.object, nullptr);
    }));
    NotificationCenter::m_sharedInstance.postNotification("SharedCheck");
    centre.removeObserver(&owner);
    EXPECT_EQ(calls, 1);
}
