// A listener that puts the process-wide state back to the start before and
// after every test, so no test sees another's leftovers, whatever the order
// (try --gtest_shuffle). "After" runs once the test's fixture is destroyed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace testsupport {

class ResetBetweenTests : public testing::EmptyTestEventListener {
public:
    explicit ResetBetweenTests(std::function<void()> reset) : m_reset(std::move(reset)) {}

    void OnTestStart(const testing::TestInfo&) override { m_reset(); }
    void OnTestEnd(const testing::TestInfo&) override { m_reset(); }

private:
    std::function<void()> m_reset;
};

} // namespace testsupport
