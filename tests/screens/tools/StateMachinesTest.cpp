// The ten tool and treatment machines, driven only through their facades by
// one table: each case names a machine, the facade calls made in order and
// the controller's answers to the machine's questions, and expects the
// controller calls and reported state numbers in order, with any "Error"
// alert where it happens. A line "> call" marks where each facade call
// begins, so a case also shows what happens within one call.
#include "CaseName.h"

#include "core/log/qvAssert.h"
#include "screens/tools/BasicToolStateMachine.h"
#include "screens/tools/BruisesStateMachine.h"
#include "screens/tools/ContinualToolStateMachine.h"
#include "screens/tools/DirectRubbingStateMachine.h"
#include "screens/tools/ExtractionStateMachine.h"
#include "screens/tools/FractureStateMachine.h"
#include "screens/tools/SkinRashStateMachine.h"
#include "screens/tools/TrayStateMachine.h"
#include "screens/tools/WoundsDirectStateMachine.h"
#include "screens/tools/WoundsStateMachine.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace DoctorGame;

// One controller for every machine: it writes each call it gets into the
// log and answers each question from the case's script, in order. A question
// the script did not expect fails the case.
class ScriptedController : public BasicToolControllInterface,
                           public ContinualToolControllInterface,
                           public ExtractionControllInterface,
                           public RubbingControllInterface,
                           public TrayControllInterface,
                           public SkinRashControllInterface,
                           public WoundsControllInterface,
                           public WoundsDirectControllInterface,
                           public BruisesControllInterface,
                           public FracturesControllInterface {
public:
    // Each answer list is copied into a deque of this controller's own, because the test parameter
    // is const while answering uses the values up from the front. The table writes yes/no answers
    // as true and false, which are stored as 1 and 0 beside the real counts.
    explicit ScriptedController(const std::map<std::string, std::vector<int>>& answers) {
        for (const auto& [question, values] : answers) m_answers[question].assign(values.begin(), values.end());
    }
    virtual ~ScriptedController() = default;

    // This is public because the test body and the alert sink append to it too. With call marks,
    // alerts and controller calls in one list, a single comparison checks their order against each
    // other.
    std::vector<std::string> log;

    // The questions whose scripted answers were not all asked for.
    std::vector<std::string> unaskedQuestions() const {
        // The test reads this after the last facade call. A question counts as unasked when values
        // are left in its queue, not when its key is present: used-up questions keep an empty
        // queue, and answer() adds an empty one for a name it does not know. The names come out in
        // the map's sorted order.
        std::vector<std::string> unasked;
        for (const auto& [question, values] : m_answers) {
            if (!values.empty()) unasked.push_back(question);
        }
        return unasked;
    }

    // Each machine has its own enum type, so the overload is chosen by that type, and the value
    // then converts implicitly to the int that reported() takes. The logged numbers therefore
    // follow the enumerators' values: renumbering an enum changes the expected lines, and the same
    // number in two machines' cases means unrelated states.
    void notifyStateChange(BasicToolState::Enum state) override { reported(state); }
    void notifyStateChange(ContinualToolState::Enum state) override { reported(state); }
    void notifyStateChange(ExtractionState::Enum state) override { reported(state); }
    void notifyStateChange(DirectRubbingState::Enum state) override { reported(state); }
    void notifyStateChange(TrayState::Enum state) override { reported(state); }
    void notifyStateChange(SkinRashState::Enum state) override { reported(state); }
    void notifyStateChange(WoundsState::Enum state) override { reported(state); }
    void notifyStateChange(WoundsDirectState::Enum state) override { reported(state); }
    void notifyStateChange(BruisesState::Enum state) override { reported(state); }
    // The fracture interface reports under another method name, but the line logged has the same
    // "state N" form, so its cases read like the others.
    void reportState(FractureState::Enum state) override { reported(state); }

    // The key passed to answer() has to be spelled exactly like the keys in the case table. A
    // misspelling shows up twice: as an unscripted question here and as a leftover answer at the
    // end. The int that comes back converts to bool, so any value but 0 means yes.
    bool isToolOverTarget() override { return answer("isToolOverTarget"); }
    bool isToolOnTarget() override { return answer("isToolOnTarget"); }
    bool isToolOnTray() override { return answer("isToolOnTray"); }
    bool isTouchingTarget() override { return answer("isTouchingTarget"); }
    // The count questions hand the scripted number over unchanged. The machine does its own
    // arithmetic on it, and the result is seen in the matching handle call: an answer of 3 here is
    // expected to lead to handleTargetRub(2).
    int getTargetRemainingLife() override { return answer("getTargetRemainingLife"); }
    bool isTouchingSkinRash() override { return answer("isTouchingSkinRash"); }
    bool isTouchingZoomedinSkinRash() override { return answer("isTouchingZoomedinSkinRash"); }
    int getTargetRashRubsCount() override { return answer("getTargetRashRubsCount"); }
    bool isTouchingWound() override { return answer("isTouchingWound"); }
    bool isTouchingZoomedinWound() override { return answer("isTouchingZoomedinWound"); }
    // One override serves every base interface that declares this signature. The wounds, direct
    // wounds and bruises cases all script it under this one key, which cannot clash because a
    // controller drives one machine per case.
    bool isTouchOverTray() override { return answer("isTouchOverTray"); }
    int getTargetWoundRubsCount() override { return answer("getTargetWoundRubsCount"); }
    bool isTouchingBruise() override { return answer("isTouchingBruise"); }
    bool isXrayOnFracture() override { return answer("isXrayOnFracture"); }
    bool isCastOnFracture() override { return answer("isCastOnFracture"); }

    // Notifications without an argument are logged by their bare method name, so the strings here
    // are part of what the table compares and must change together with it.
    void enteringTarget() override { log.push_back("enteringTarget"); }
    void exitingTarget() override { log.push_back("exitingTarget"); }
    void droppingTool() override { log.push_back("droppingTool"); }
    // The argument goes into the log as well, so a case checks the count the machine computed and
    // not just that it called.
    void handleTargetRub(int remainingLife) override { called("handleTargetRub", remainingLife); }
    void handleRashRub(int rubsDone) override { called("handleRashRub", rubsDone); }
    void notifyRubbingAbortion() override { log.push_back("notifyRubbingAbortion"); }
    void handleWoundRub(int rubs) override { called("handleWoundRub", rubs); }
    void notifyDisinfectionAbortion() override { log.push_back("notifyDisinfectionAbortion"); }
    void notifyBandageRemoved() override { log.push_back("notifyBandageRemoved"); }
    void notifyBandageDropped() override { log.push_back("notifyBandageDropped"); }
    void notifyBandAidAdheredToBruise() override { log.push_back("notifyBandAidAdheredToBruise"); }
    void notifyBandAidRemoved() override { log.push_back("notifyBandAidRemoved"); }
    void notifyUsedBandAidDropped() override { log.push_back("notifyUsedBandAidDropped"); }
    void reportXrayOnFracture() override { log.push_back("reportXrayOnFracture"); }
    void reportCastOnFracture() override { log.push_back("reportCastOnFracture"); }
    void hideTray() override { log.push_back("hideTray"); }

private:
    // Taking a plain int lets one helper serve all the state enums above. A state value of 2
    // becomes the line "state 2".
    void reported(int state) { log.push_back("state " + std::to_string(state)); }
    // The line has the form of a call: the name handleWoundRub with the value 1 gives
    // "handleWoundRub(1)".
    void called(const std::string& name, int value) { log.push_back(name + "(" + std::to_string(value) + ")"); }
    // Answers are used strictly first in, first out for each question, with no order kept between
    // different questions. When the queue is empty the test is marked as failed but goes on with
    // 0, which is "no" for a yes/no question, and the extra log line shows during which facade
    // call it happened. ADD_FAILURE fits here because the fatal ASSERT macros cannot be used in a
    // function that returns a value.
    int answer(const std::string& question) {
        std::deque<int>& values = m_answers[question];
        if (values.empty()) {
            ADD_FAILURE() << question << " asked with no answer scripted";
            log.push_back("unscripted " + question);
            return 0;
        }
        // The value is copied out before the pop, since pop_front destroys the element that
        // front() refers to.
        const int value = values.front();
        values.pop_front();
        return value;
    }

    // What is still to be answered, by question name. The queues only shrink after construction,
    // so a case has to script one value for each time the machine asks.
    std::map<std::string, std::deque<int>> m_answers;
};

// Names the facade a case runs on. A new machine needs an enumerator here, a branch in build(),
// and its interface among the controller's bases.
enum class Machine {
    Basic,
    Continual,
    Extraction,
    DirectRubbing,
    Tray,
    SkinRash,
    Wounds,
    WoundsDirect,
    Bruises,
    Fracture
};

// A machine over the controller, and its facade calls by name.
struct Driven {
    // The facades share no base type, so the owner is type-erased. A shared_ptr<void> made from a
    // typed one keeps the original deleter, so the right facade destructor still runs.
    std::shared_ptr<void> machine;
    // These functions hold a plain pointer to the facade and are valid only as long as the machine
    // above is alive.
    std::map<std::string, std::function<void()>> calls;
};

// Turns a list of names and member pointers into callable entries. The operations must take no
// arguments and return void, and the caller has to name Facade explicitly, as it cannot be deduced
// from a braced list. The list is taken by value so that the shared start operation can be
// appended to it.
template <class Facade>
Driven drive(ScriptedController& controller, std::vector<std::pair<std::string, void (Facade::*)()>> operations) {
    // The facade works on the test's controller by reference, so the controller must outlive the
    // returned Driven.
    auto machine = std::make_shared<Facade>(controller);
    Driven driven{machine, {}};
    // Each facade has a start call, so it is added once here instead of in each branch of build().
    operations.emplace_back("start", &Facade::start);
    for (const auto& [name, operation] : operations) {
        // The member pointer is copied into the lambda because the list it comes from dies when
        // this function returns. The named capture is also needed because C++17 does not allow a
        // structured binding to be captured directly. The facade is captured without ownership,
        // which leaves the shared_ptr in Driven as the sole owner, so that dropping it really
        // destroys the machine.
        driven.calls[name] = [facade = machine.get(), operation = operation] { (facade->*operation)(); };
    }
    return driven;
}

// The strings given here are the vocabulary of the calls column in the case table and repeat the
// method names exactly. The switch has no default, so a compiler that warns about unhandled
// enumerators can point out a machine that was forgotten.
Driven build(Machine machine, ScriptedController& controller) {
    switch (machine) {
    // The first move only picks the tool up, 0 to 1, without a question, so a case scripts fewer
    // isToolOverTarget answers than it has moves. Once the target is reached in state 2, further
    // moves ask nothing and report nothing until the release.
    case Machine::Basic:
        return drive<BasicToolStateMachine>(controller, {{"toolMoved", &BasicToolStateMachine::toolMoved},
                                                         {"toolReleased", &BasicToolStateMachine::toolReleased}});
    // Unlike the basic tool, this one is expected to keep asking while on the target. With the
    // answers true, false it enters state 2 and then goes back to 1 with exitingTarget. A release
    // on the target logs exitingTarget before droppingTool, then state 0.
    case Machine::Continual:
        return drive<ContinualToolStateMachine>(controller,
                                                {{"toolMoved", &ContinualToolStateMachine::toolMoved},
                                                 {"toolReleased", &ContinualToolStateMachine::toolReleased}});
    // Two states appear only in passing, so two state lines follow a single mark: a release while
    // carrying gives 3 then 0, and reaching the tray gives 4 then 1. After the tray the tool is
    // still held, which is why that case ends with a release from 1 to 0.
    case Machine::Extraction:
        return drive<ExtractionStateMachine>(controller, {{"toolMoved", &ExtractionStateMachine::toolMoved},
                                                          {"toolReleased", &ExtractionStateMachine::toolReleased}});
    // The remaining life is asked anew for each rub and reported back less one: answers 3, 2, 1
    // give handleTargetRub(2), (1) and (0), and the 0 ends the hold with state 0. A move off the
    // target asks for no life, so four touch answers go with three life answers.
    case Machine::DirectRubbing:
        return drive<DirectRubbingStateMachine>(controller,
                                                {{"toolMoved", &DirectRubbingStateMachine::toolMoved},
                                                 {"toolReleased", &DirectRubbingStateMachine::toolReleased}});
    // enter and exit are requests, while entered and exited report that the movement is over. An
    // exit during state 1 logs nothing at once; when entered arrives the machine goes straight to
    // 3 and never reports 2.
    case Machine::Tray:
        return drive<TrayStateMachine>(controller, {{"enter", &TrayStateMachine::enter},
                                                    {"entered", &TrayStateMachine::entered},
                                                    {"exit", &TrayStateMachine::exit},
                                                    {"exited", &TrayStateMachine::exited}});
    // Rubs are counted upwards here. The goal is asked for once per rubbing, so one answer of 3
    // covers handleRashRub(1), (2) and (3), after which state 0 follows. It is consumed even if
    // the rubbing is aborted before the first rub, so those cases must script it too. With a goal
    // of 0 the first rub still counts as 1 and ends the rubbing.
    case Machine::SkinRash:
        return drive<SkinRashStateMachine>(controller, {{"ointmentMoved", &SkinRashStateMachine::ointmentMoved},
                                                        {"ointmentReleased", &SkinRashStateMachine::ointmentReleased},
                                                        {"rashRubbed", &SkinRashStateMachine::rashRubbed},
                                                        {"rubbingAborted", &SkinRashStateMachine::rubbingAborted}});
    // One machine handles two items that exclude each other: the antiseptic goes through states 1
    // and 3, the bandage through 2. Dragging the bandage in state 1 is expected to alert and leave
    // the state alone, so the following antisepticReleased still leads to 0.
    case Machine::Wounds:
        return drive<WoundsStateMachine>(controller, {{"antisepticMoved", &WoundsStateMachine::antisepticMoved},
                                                      {"antisepticReleased", &WoundsStateMachine::antisepticReleased},
                                                      {"antisepticRubbed", &WoundsStateMachine::antisepticRubbed},
                                                      {"disinfectionAborted", &WoundsStateMachine::disinfectionAborted},
                                                      {"bandageMoved", &WoundsStateMachine::bandageMoved},
                                                      {"bandageReleased", &WoundsStateMachine::bandageReleased}});
    // There is no separate rub call, as rubbing happens within antisepticMoved. The same count
    // question is read differently from the wounds machine: the answer is what remains, so 1 gives
    // handleWoundRub(0) and ends, whereas there a goal of 2 is counted up through 1 and 2.
    case Machine::WoundsDirect:
        return drive<WoundsDirectStateMachine>(controller,
                                               {{"antisepticMoved", &WoundsDirectStateMachine::antisepticMoved},
                                                {"antisepticReleased", &WoundsDirectStateMachine::antisepticReleased},
                                                {"bandageMoved", &WoundsDirectStateMachine::bandageMoved},
                                                {"bandageReleased", &WoundsDirectStateMachine::bandageReleased}});
    // The used band-aid is state 1 and the fresh one state 2. Their drops differ: a fresh one goes
    // back to state 0 silently, while a used one dropped off the tray logs
    // notifyUsedBandAidDropped first.
    case Machine::Bruises:
        return drive<BruisesStateMachine>(controller,
                                          {{"freshBandAidMoved", &BruisesStateMachine::freshBandAidMoved},
                                           {"freshBandAidDropped", &BruisesStateMachine::freshBandAidDropped},
                                           {"usedBandAidMoved", &BruisesStateMachine::usedBandAidMoved},
                                           {"usedBandAidDropped", &BruisesStateMachine::usedBandAidDropped}});
    // State 2, the fracture found, is where the paths meet. From it xrayMoved hides the tray and
    // returns to 1, castMoved leads to 3, and cancelCast to 0. A cast dropped off the fracture
    // falls back to 2, not 0, so it can be tried again without a new x-ray.
    case Machine::Fracture:
        return drive<FractureStateMachine>(controller, {{"xrayMoved", &FractureStateMachine::xrayMoved},
                                                        {"xrayDropped", &FractureStateMachine::xrayDropped},
                                                        {"castMoved", &FractureStateMachine::castMoved},
                                                        {"castDropped", &FractureStateMachine::castDropped},
                                                        {"cancelCast", &FractureStateMachine::cancelCast}});
    }
    // Reached only for a value outside the enumerators. The empty call map then makes the test
    // stop at its first call with a readable message.
    return {};
}

// An aggregate filled by position in the table, so reordering or inserting a field means changing
// the entries as well.
struct MachineCase {
    // Used for the failure printout and for the generated test name, so no two cases may come to
    // the same name.
    std::string what;
    Machine machine;
    std::vector<std::string> calls;                  // facade calls, in order
    std::map<std::string, std::vector<int>> answers; // question -> its answers, in order
    std::vector<std::string> expected;               // the log
};

// A failing case is printed by what it checks.
void PrintTo(const MachineCase& c, std::ostream* out) { *out << c.what; }

// Builds the full log line for an event that a started machine does not take in its current state,
// including the sink's "alert Error: " prefix and the trailing newline. The arguments are bare
// names: "TrayStateMachineImpl", "EvExit" and "Hidden" each get the DoctorGame:: qualifier here.
// One tray case spells the whole text out, which checks the wording independently of this helper.
// The alert for a machine not yet started ends differently and is written out in its case.
std::string unexpected(const std::string& machine, const std::string& event, const std::string& state) {
    return "alert Error: DoctorGame::" + machine + " received an unexpected event DoctorGame::" + event +
           " while in state DoctorGame::" + state + "\n";
}

class MachineTest : public testing::TestWithParam<MachineCase> {
protected:
    // The sink holds a reference to a controller local to the test body, so it must not stay
    // installed for later tests. TearDown also runs when an ASSERT leaves the body early.
    void TearDown() override { NQS::setAlertSink(nullptr); }
};

TEST_P(MachineTest, CallsTheControllerAndReportsStatesInOrder) {
    const MachineCase& c = GetParam();
    ScriptedController controller(c.answers);
    // Installed before the machine is built, so that an alert lands in the same log at the point
    // where it is raised, between the controller calls around it.
    NQS::setAlertSink([&controller](const std::string& title, const std::string& message) {
        controller.log.push_back("alert " + title + ": " + message);
    });
    // Declared after the controller and so destroyed before it, even when the test returns early.
    Driven driven = build(c.machine, controller);
    for (const std::string& call : c.calls) {
        // This has to be fatal: looking up an unknown name would insert an empty std::function,
        // and calling that throws.
        ASSERT_EQ(driven.calls.count(call), 1u) << call << " is no call of this machine";
        // The mark is written before the call, so whatever follows up to the next mark belongs to
        // this call. Two marks in a row mean that the call was taken silently.
        controller.log.push_back("> " + call);
        driven.calls[call]();
    }
    // Destroying a machine tells its controller nothing.
    driven = Driven{};
    // Compared only after the machine is gone, so a controller call made by its destructor would
    // appear as an extra line and fail the case.
    EXPECT_EQ(controller.log, c.expected);
    // The log does not record questions, so a machine that asks less often than scripted could
    // still produce the right lines. The leftovers catch that, and the failure lists their names.
    EXPECT_EQ(controller.unaskedQuestions(), std::vector<std::string>{});
}

// Read an entry by pairing marks with answers. In the first one the answer false belongs to the
// second toolMoved, as the first only reports state 1; that second mark is therefore followed
// directly by the next one, and the release logs droppingTool and state 0. An empty answer list
// states that the machine must ask nothing at all.
const MachineCase kCases[] = {
    // Basic tool.
    {"basic tool released off target",
     Machine::Basic,
     {"start", "toolMoved", "toolMoved", "toolReleased"},
     {{"isToolOverTarget", {false}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "> toolReleased", "droppingTool", "state 0"}},
    {"basic tool reaching a target and released there",
     Machine::Basic,
     {"start", "toolMoved", "toolMoved", "toolReleased"},
     {{"isToolOverTarget", {true}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "enteringTarget", "state 2", "> toolReleased",
      "state 0"}},
    {"basic tool moved off a target after reaching it",
     Machine::Basic,
     {"start", "toolMoved", "toolMoved", "toolMoved", "toolMoved"},
     {{"isToolOverTarget", {true}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "enteringTarget", "state 2", "> toolMoved",
      "> toolMoved"}},
    {"basic tool released while idle",
     Machine::Basic,
     {"start", "toolReleased"},
     {},
     {"> start", "state 0", "> toolReleased"}},
    {"start on a running machine enters the initial state anew",
     Machine::Basic,
     {"start", "toolMoved", "start", "toolMoved"},
     {},
     {"> start", "state 0", "> toolMoved", "state 1", "> start", "state 0", "> toolMoved", "state 1"}},
    {"a machine that was not started alerts",
     Machine::Basic,
     {"toolMoved", "start"},
     {},
     {"> toolMoved",
      "alert Error: DoctorGame::BasicToolStateMachineImpl received an unexpected event DoctorGame::EvDrag while not "
      "started\n",
      "> start", "state 0"}},

    // Continual tool.
    {"continual tool leaving a target, then released off it",
     Machine::Continual,
     {"start", "toolMoved", "toolMoved", "toolMoved", "toolReleased"},
     {{"isToolOverTarget", {true, false}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "enteringTarget", "state 2", "> toolMoved",
      "exitingTarget", "state 1", "> toolReleased", "droppingTool", "state 0"}},
    {"continual tool released over a target",
     Machine::Continual,
     {"start", "toolMoved", "toolMoved", "toolMoved", "toolReleased"},
     {{"isToolOverTarget", {true, true}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "enteringTarget", "state 2", "> toolMoved",
      "> toolReleased", "exitingTarget", "droppingTool", "state 0"}},

    // Extraction tool: the transient states pass within the call.
    {"extraction tool released while carrying a target",
     Machine::Extraction,
     {"start", "toolMoved", "toolMoved", "toolMoved", "toolReleased"},
     {{"isToolOnTarget", {false, true}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "> toolMoved", "state 2", "> toolReleased",
      "state 3", "state 0"}},
    {"extraction tool reaching the tray",
     Machine::Extraction,
     {"start", "toolMoved", "toolMoved", "toolMoved", "toolMoved", "toolReleased"},
     {{"isToolOnTarget", {true}}, {"isToolOnTray", {false, true}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "state 2", "> toolMoved", "> toolMoved", "state 4",
      "state 1", "> toolReleased", "state 0"}},

    // Direct rubbing tool.
    {"direct rubbing of a target with a life of 1",
     Machine::DirectRubbing,
     {"start", "toolMoved", "toolMoved"},
     {{"isTouchingTarget", {true}}, {"getTargetRemainingLife", {1}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "handleTargetRub(0)", "state 0"}},
    {"direct rubbing of a target with a life of 3, then the next move holds again",
     Machine::DirectRubbing,
     {"start", "toolMoved", "toolMoved", "toolMoved", "toolMoved", "toolMoved", "toolMoved", "toolReleased"},
     {{"isTouchingTarget", {true, false, true, true}}, {"getTargetRemainingLife", {3, 2, 1}}},
     {"> start", "state 0", "> toolMoved", "state 1", "> toolMoved", "handleTargetRub(2)", "> toolMoved", "> toolMoved",
      "handleTargetRub(1)", "> toolMoved", "handleTargetRub(0)", "state 0", "> toolMoved", "state 1", "> toolReleased",
      "state 0"}},

    // Tray: one pending reversal, the last request winning.
    {"tray asked to exit while entering",
     Machine::Tray,
     {"start", "enter", "exit", "entered", "exited"},
     {},
     {"> start", "state 0", "> enter", "state 1", "> exit", "> entered", "state 3", "> exited", "state 0"}},
    {"tray asked to enter and then exit while exiting",
     Machine::Tray,
     {"start", "enter", "entered", "exit", "enter", "exit", "exited"},
     {},
     {"> start", "state 0", "> enter", "state 1", "> entered", "state 2", "> exit", "state 3", "> enter", "> exit",
      "> exited", "state 0"}},
    {"tray asked to enter while exiting",
     Machine::Tray,
     {"start", "enter", "entered", "exit", "enter", "exited", "entered"},
     {},
     {"> start", "state 0", "> enter", "state 1", "> entered", "state 2", "> exit", "state 3", "> enter", "> exited",
      "state 1", "> entered", "state 2"}},

    // Skin rash.
    {"skin rash with a goal of 3 and a rub off the zoomed-in rash",
     Machine::SkinRash,
     {"start", "ointmentMoved", "ointmentMoved", "ointmentMoved", "rashRubbed", "rashRubbed", "rashRubbed",
      "rashRubbed"},
     {{"isTouchingSkinRash", {false, true}},
      {"getTargetRashRubsCount", {3}},
      {"isTouchingZoomedinSkinRash", {true, false, true, true}}},
     {"> start", "state 0", "> ointmentMoved", "state 1", "> ointmentMoved", "> ointmentMoved", "state 2",
      "> rashRubbed", "handleRashRub(1)", "> rashRubbed", "> rashRubbed", "handleRashRub(2)", "> rashRubbed",
      "handleRashRub(3)", "state 0"}},
    {"skin rash with a goal of 0, rubs and releases while idle ignored",
     Machine::SkinRash,
     {"start", "rashRubbed", "ointmentReleased", "ointmentMoved", "ointmentMoved", "rashRubbed"},
     {{"isTouchingSkinRash", {true}}, {"getTargetRashRubsCount", {0}}, {"isTouchingZoomedinSkinRash", {true}}},
     {"> start", "state 0", "> rashRubbed", "> ointmentReleased", "> ointmentMoved", "state 1", "> ointmentMoved",
      "state 2", "> rashRubbed", "handleRashRub(1)", "state 0"}},
    {"skin rash rubbing aborted",
     Machine::SkinRash,
     {"start", "ointmentMoved", "ointmentMoved", "rubbingAborted"},
     {{"isTouchingSkinRash", {true}}, {"getTargetRashRubsCount", {2}}},
     {"> start", "state 0", "> ointmentMoved", "state 1", "> ointmentMoved", "state 2", "> rubbingAborted",
      "notifyRubbingAbortion", "state 0"}},

    // Wounds.
    {"wound disinfected to its goal",
     Machine::Wounds,
     {"start", "antisepticMoved", "antisepticMoved", "antisepticMoved", "antisepticRubbed", "antisepticRubbed"},
     {{"isTouchingWound", {false, true}}, {"getTargetWoundRubsCount", {2}}, {"isTouchingZoomedinWound", {true, true}}},
     {"> start", "state 0", "> antisepticMoved", "state 1", "> antisepticMoved", "> antisepticMoved", "state 3",
      "> antisepticRubbed", "handleWoundRub(1)", "> antisepticRubbed", "handleWoundRub(2)", "state 0"}},
    {"wound disinfection aborted",
     Machine::Wounds,
     {"start", "antisepticMoved", "antisepticMoved", "antisepticRubbed", "disinfectionAborted"},
     {{"isTouchingWound", {true}}, {"getTargetWoundRubsCount", {3}}, {"isTouchingZoomedinWound", {true}}},
     {"> start", "state 0", "> antisepticMoved", "state 1", "> antisepticMoved", "state 3", "> antisepticRubbed",
      "handleWoundRub(1)", "> disinfectionAborted", "notifyDisinfectionAbortion", "state 0"}},
    {"wound bandage taken to the tray, then one dropped off it",
     Machine::Wounds,
     {"start", "bandageMoved", "bandageMoved", "bandageMoved", "bandageMoved", "bandageReleased"},
     {{"isTouchOverTray", {false, true}}},
     {"> start", "state 0", "> bandageMoved", "state 2", "> bandageMoved", "> bandageMoved", "notifyBandageRemoved",
      "state 0", "> bandageMoved", "state 2", "> bandageReleased", "notifyBandageDropped", "state 0"}},

    // Wounds, direct.
    {"direct wound with a remaining count of 1",
     Machine::WoundsDirect,
     {"start", "antisepticMoved", "antisepticMoved"},
     {{"isTouchingWound", {true}}, {"getTargetWoundRubsCount", {1}}},
     {"> start", "state 0", "> antisepticMoved", "state 1", "> antisepticMoved", "handleWoundRub(0)", "state 0"}},
    {"direct wound bandage dropped off the tray",
     Machine::WoundsDirect,
     {"start", "bandageMoved", "bandageMoved", "bandageReleased"},
     {{"isTouchOverTray", {false}}},
     {"> start", "state 0", "> bandageMoved", "state 2", "> bandageMoved", "> bandageReleased", "notifyBandageDropped",
      "state 0"}},

    // Bruises.
    {"fresh band-aid released anywhere",
     Machine::Bruises,
     {"start", "freshBandAidMoved", "freshBandAidMoved", "freshBandAidDropped"},
     {{"isTouchingBruise", {false}}},
     {"> start", "state 0", "> freshBandAidMoved", "state 2", "> freshBandAidMoved", "> freshBandAidDropped",
      "state 0"}},
    {"used band-aid dropped off the tray",
     Machine::Bruises,
     {"start", "usedBandAidMoved", "usedBandAidMoved", "usedBandAidDropped"},
     {{"isTouchOverTray", {false}}},
     {"> start", "state 0", "> usedBandAidMoved", "state 1", "> usedBandAidMoved", "> usedBandAidDropped",
      "notifyUsedBandAidDropped", "state 0"}},
    {"band-aids put on the bruise and on the tray",
     Machine::Bruises,
     {"start", "freshBandAidMoved", "freshBandAidMoved", "usedBandAidMoved", "usedBandAidMoved"},
     {{"isTouchingBruise", {true}}, {"isTouchOverTray", {true}}},
     {"> start", "state 0", "> freshBandAidMoved", "state 2", "> freshBandAidMoved", "notifyBandAidAdheredToBruise",
      "state 0", "> usedBandAidMoved", "state 1", "> usedBandAidMoved", "notifyBandAidRemoved", "state 0"}},

    // Fracture.
    {"x-ray moved after the fracture was found",
     Machine::Fracture,
     {"start", "xrayMoved", "xrayMoved", "xrayMoved", "xrayDropped"},
     {{"isXrayOnFracture", {true}}},
     {"> start", "state 0", "> xrayMoved", "state 1", "> xrayMoved", "reportXrayOnFracture", "state 2", "> xrayMoved",
      "hideTray", "state 1", "> xrayDropped", "state 0"}},
    {"cast dropped off the fracture, then put on it",
     Machine::Fracture,
     {"start", "xrayMoved", "xrayMoved", "castMoved", "castMoved", "castDropped", "castMoved", "castMoved"},
     {{"isXrayOnFracture", {true}}, {"isCastOnFracture", {false, true}}},
     {"> start", "state 0", "> xrayMoved", "state 1", "> xrayMoved", "reportXrayOnFracture", "state 2", "> castMoved",
      "state 3", "> castMoved", "> castDropped", "state 2", "> castMoved", "state 3", "> castMoved",
      "reportCastOnFracture", "state 0"}},
    {"cast cancelled",
     Machine::Fracture,
     {"start", "xrayMoved", "xrayMoved", "cancelCast"},
     {{"isXrayOnFracture", {true}}},
     {"> start", "state 0", "> xrayMoved", "state 1", "> xrayMoved", "reportXrayOnFracture", "state 2", "> cancelCast",
      "state 0"}},

    // Unexpected events: the alert, no state change, no controller call; the
    // next expected event is taken normally.
    {"tray asked to enter while shown",
     Machine::Tray,
     {"start", "enter", "entered", "enter", "exit"},
     {},
     {"> start", "state 0", "> enter", "state 1", "> entered", "state 2", "> enter",
      "alert Error: DoctorGame::TrayStateMachineImpl received an unexpected event DoctorGame::EvEnter while in state "
      "DoctorGame::Shown\n",
      "> exit", "state 3"}},
    {"tray asked to exit while hidden",
     Machine::Tray,
     {"start", "exit", "enter"},
     {},
     {"> start", "state 0", "> exit", unexpected("TrayStateMachineImpl", "EvExit", "Hidden"), "> enter", "state 1"}},
    {"tray told exited while entering and entered while exiting",
     Machine::Tray,
     {"start", "enter", "exited", "entered", "exit", "entered", "exited"},
     {},
     {"> start", "state 0", "> enter", "state 1", "> exited",
      unexpected("TrayStateMachineImpl", "EvExited", "Entering"), "> entered", "state 2", "> exit", "state 3",
      "> entered", unexpected("TrayStateMachineImpl", "EvEntered", "Exiting"), "> exited", "state 0"}},
    {"bandage dragged while holding the antiseptic",
     Machine::Wounds,
     {"start", "antisepticMoved", "bandageMoved", "antisepticReleased"},
     {},
     {"> start", "state 0", "> antisepticMoved", "state 1", "> bandageMoved",
      unexpected("WoundsStateMachineImpl", "EvBandageDrag", "HoldingAnticeptic"), "> antisepticReleased", "state 0"}},
    {"ointment dragged while rubbing",
     Machine::SkinRash,
     {"start", "ointmentMoved", "ointmentMoved", "ointmentMoved", "rubbingAborted"},
     {{"isTouchingSkinRash", {true}}, {"getTargetRashRubsCount", {1}}},
     {"> start", "state 0", "> ointmentMoved", "state 1", "> ointmentMoved", "state 2", "> ointmentMoved",
      unexpected("SkinRashStateMachineImpl", "EvDrag", "RubbingOintment"), "> rubbingAborted", "notifyRubbingAbortion",
      "state 0"}},
    {"cast moved while the fracture machine is idle",
     Machine::Fracture,
     {"start", "castMoved", "xrayMoved"},
     {},
     {"> start", "state 0", "> castMoved", unexpected("FractureStateMachineImpl", "EvCastMoved", "Idle"), "> xrayMoved",
      "state 1"}},
};

// Runs the one test body once per table entry, each with a fresh controller and machine, so cases
// do not depend on each other's order.
INSTANTIATE_TEST_SUITE_P(Machines, MachineTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MachineCase>& param) {
                             // Without this the tests would be named by index, and inserting a
                             // case would rename those after it. GoogleTest accepts only letters,
                             // digits and underscores in such a name, so the sentence cannot be
                             // used as it stands.
                             return testsupport::caseName(param.param.what);
                         });

} // namespace
