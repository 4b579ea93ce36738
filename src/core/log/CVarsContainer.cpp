/*
 * Keeps named values as text in a sorted map; the float functions format on the way in and parse
 * on the way out. The map and the dirty flag share one mutex, so threads may mix calls. A new or
 * altered value raises the flag, which stays up until varChanged(true), setDirty(false) or clear()
 * lowers it.
 */
#include "core/log/CVarsContainer.h"

#include "core/log/Logger.h"
#include "core/testing/ResetForTests.h"

#include <sstream>

namespace NQS {

CVarsContainer* CVarsContainer::m_pThis = nullptr;

CVarsContainer* CVarsContainer::instance() {
    // The static's initialiser runs once even if threads race here, and it also fills m_pThis,
    // which is null until this first call.
    static CVarsContainer* const created = (m_pThis = new CVarsContainer());
    return created;
}

void CVarsContainer::setVar(const std::string& name, float value) {
    std::ostringstream text;
    // Default stream precision keeps six significant digits: 1234567.0f is stored as "1.23457e+06"
    // and reads back as 1234570.
    text << value;
    setVar(name, text.str(), false);
}

void CVarsContainer::setVar(const std::string& name, const std::string& value, bool log) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_vars.find(name);
        if (found == m_vars.end()) {
            m_vars.emplace(name, value);
            m_dirty = true;
        } else if (found->second != value) {
            found->second = value;
            m_dirty = true;
        }
    }
    // Logged after the lock is released: an observer that reads a variable would otherwise lock a
    // non-recursive mutex twice. An unchanged value is logged too.
    if (log) Logger::instance()->logEvent(kLogModuleVars, name + " was set to " + value, kLogLevelTrace);
}

namespace {

float toFloat(const std::string& text) {
    std::istringstream stream(text);
    float value = 0.0f;
    // A leading number is enough: "12 px" reads as 12, while "px" gives 0.
    if (!(stream >> value)) return 0.0f;
    return value;
}

} // namespace

float CVarsContainer::getFloatVar(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_vars.find(name);
    return found == m_vars.end() ? 0.0f : toFloat(found->second);
}

std::string CVarsContainer::getStringVar(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_vars.find(name);
    return found == m_vars.end() ? std::string() : found->second;
}

bool CVarsContainer::containsVar(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_vars.count(name) != 0;
}

int CVarsContainer::getNextStringVar(const std::string& name, std::string& nextName, std::string& nextValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The walk resumes by name, so no lock or iterator is held between calls. With variables a and
    // b, an empty name yields a, a yields b, and b yields an empty nextName.
    auto next = m_vars.begin();
    if (!name.empty()) {
        auto found = m_vars.find(name);
        if (found == m_vars.end()) return -1;
        next = std::next(found);
    }
    if (next == m_vars.end()) {
        // nextValue keeps its old content here, so callers must test nextName, as getNextFloatVar
        // does.
        nextName.clear();
        return 0;
    }
    nextName = next->first;
    nextValue = next->second;
    return 0;
}

int CVarsContainer::getNextFloatVar(const std::string& name, std::string& nextName, float* nextValue) {
    std::string text;
    const int result = getNextStringVar(name, nextName, text);
    if (result == 0 && !nextName.empty() && nextValue) *nextValue = toFloat(text);
    return result;
}

bool CVarsContainer::varChanged(bool reset) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reading and clearing under one lock means a change made by another thread in between cannot
    // be lost.
    const bool dirty = m_dirty;
    if (reset) m_dirty = false;
    return dirty;
}

void CVarsContainer::setDirty(bool dirty) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dirty = dirty;
}

namespace {
const ResetForTestsHook kResetHook(ResetLayer::core, "NQS::CVarsContainer", [] { CVarsContainer::resetForTests(); });
}

void CVarsContainer::resetForTests() { instance()->clear(); }

void CVarsContainer::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vars.clear();
    m_dirty = false;
}

} // namespace NQS
