// Helpers shared by the engine tests.
#pragma once

#include "SourcePath.h"

#include "engine/EngineReset.h"
#include "engine/Node.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace enginetest {

// Absolute path of a file in tests/engine/fixtures.
inline std::string fixture(const std::string& name) {
    return testsupport::sourceFolder(__FILE__) + "/fixtures/" + name;
}

inline std::string fixturesFolder() { return fixture(""); }

// Every test starts and ends with a fresh engine (1024 x 768 view).
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::resetEngineForTests(); }
    void TearDown() override { engine::resetEngineForTests(); }
};

// A node that writes its stage events into a shared journal as
// "<name>:<event>".
class JournalNode : public engine::Node {
public:
    JournalNode(std::vector<std::string>& journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    static JournalNode* create(std::vector<std::string>& journal, const std::string& name) {
        auto* n = new JournalNode(journal, name);
        n->autorelease();
        return n;
    }
    void onEnter() override {
        engine::Node::onEnter();
        m_journal.push_back(m_name + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        engine::Node::onEnterTransitionDidFinish();
        m_journal.push_back(m_name + ":finished");
    }
    void onExitTransitionDidStart() override {
        engine::Node::onExitTransitionDidStart();
        m_journal.push_back(m_name + ":exitStart");
    }
    void onExit() override {
        m_journal.push_back(m_name + ":exit" + (getParent() ? "" : "(no parent)"));
        engine::Node::onExit();
    }

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

} // namespace enginetest
