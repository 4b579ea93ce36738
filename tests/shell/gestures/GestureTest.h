// Fixture of the gesture tests: the shell's fixture plus a fresh gesture
// recognizer world, and a listener that records what reaches it.
#pragma once

#include "shell/ShellTest.h"
#include "shell/gestures/CCGestureRecognizer.h"

#include <engine/Node.h>

#include <functional>
#include <string>
#include <vector>

// Turns the recorded Java calls and the Android log into lists of strings that a test can compare
// whole, and supplies a listener that notes events on their way to the base class. Several
// listeners may share one journal, which then shows the order of events between them. The listener
// borrows its journal, node and object, so these must stay alive while it is used. A fixture that
// overrides SetUp has to call this one first.
class GestureTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Emptied after the shell's own set-up, so that calls made there do not show up in a
        // test's expectations.
        javatest::clearCalls();
    }

    // Class names are in JNI form with slashes, as hideClass and redirectClassForTests take them.
    static constexpr const char* kActivity = "org/engine2d/lib/EngineActivity";
    static constexpr const char* kGestures = "com/brevlin/mobile/services/GestureWrapperJni";

    // The engine activity's calls as "method(arg,arg)", oldest first.
    static std::vector<std::string> activityCalls() {
        std::vector<std::string> out;
        for (const javatest::JavaCall& call : javatest::calls()) {
            // The record names a service by the last part of its class name, without the package.
            if (call.service != "EngineActivity") continue;
            std::string text = call.method + "(";
            // The comma goes before each argument but the first, so a call without arguments reads
            // "method()".
            for (std::size_t i = 0; i < call.args.size(); ++i) text += (i ? "," : "") + call.args[i];
            out.push_back(text + ")");
        }
        return out;
    }

    // The "QV" log lines that contain fragment, oldest first.
    static std::vector<std::string> logLinesWith(const std::string& fragment) {
        std::vector<std::string> out;
        for (const androidlog::Line& line : androidlog::lines()) {
            if (line.tag == "QV" && line.text.find(fragment) != std::string::npos) out.push_back(line.text);
        }
        return out;
    }
};

// Records every event as "<name>.<event>" into a shared journal; optional
// hooks run inside onTap; node and object select the mode.
class RecordingListener : public qvServices::CCGestureListener {
public:
    // A null journal switches recording off; the base handlers still run.
    RecordingListener(std::string name, std::vector<std::string>* journal)
        : m_name(std::move(name)), m_journal(journal) {}

    void onTap(unsigned long id) override {
        note("tap" + std::to_string(id));
        // The hook runs after the note, so the tap stands in the journal before anything the hook
        // causes.
        if (onTapHook) onTapHook();
    }
    void onSwipe(unsigned long id, float vx, float, const engine::Point&, const engine::Point&) override {
        // The speed is cut towards zero, so 1500.7 is noted as 1500.
        note("swipe" + std::to_string(id) + ":" + std::to_string(static_cast<int>(vx)));
    }
    void onPan(unsigned long id, float x, float y, float a, float b) override {
        // Noting comes before the base handler, here and in the overrides below, so events that
        // the base sets off in turn appear after their cause.
        note("pan" + std::to_string(id));
        CCGestureListener::onPan(id, x, y, a, b);
    }
    void onPinch(unsigned long id, float unused, float scale, float x, float y) override {
        note("pinch" + std::to_string(id));
        CCGestureListener::onPinch(id, unused, scale, x, y);
    }
    void onRotation(unsigned long id, float angle, float unused) override {
        note("rotation" + std::to_string(id));
        CCGestureListener::onRotation(id, angle, unused);
    }
    void panGestureStarted() override {
        note("panStarted");
        CCGestureListener::panGestureStarted();
    }
    void pinchGestureStarted() override {
        note("pinchStarted");
        CCGestureListener::pinchGestureStarted();
    }
    void rotateGestureStarted() override {
        note("rotateStarted");
        CCGestureListener::rotateGestureStarted();
    }
    void gestureEnded(GestureType type) override {
        note("ended" + std::to_string(static_cast<int>(type)));
        CCGestureListener::gestureEnded(type);
    }
    engine::Node* getGestureNode() override { return node; }
    // A null object selects node mode, and a non-null one selects object mode.
    engine::Object* getGestureObject() override { return object; }

    engine::Node* node = nullptr;
    engine::Object* object = nullptr;
    std::function<void()> onTapHook;

private:
    void note(const std::string& event) {
        if (m_journal != nullptr) m_journal->push_back(m_name + "." + event);
    }
    std::string m_name;
    std::vector<std::string>* m_journal;
};
