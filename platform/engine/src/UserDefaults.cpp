/*
 * Stores settings as text by key and turns them into other types on reading, through String. Each
 * setter goes through set, which changes m_values and then has flush write the complete set to
 * m_file. Until setFile has accepted a path, settings live in memory only.
 */
#include "engine/UserDefaults.h"

#include "engine/AutoreleasePool.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"

#include <cstdio>
#include <sys/stat.h>

namespace engine {
namespace {

UserDefaults* g_instance = nullptr;

std::string textOf(double v) {
    char buffer[64];
    // 17 significant digits bring any finite double back exactly. A float of 0.1 is stored as
    // 0.10000000149011612 and reads back as the same float.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}

} // namespace

UserDefaults& UserDefaults::instance() {
    if (!g_instance) g_instance = new UserDefaults;
    return *g_instance;
}

void UserDefaults::resetForTests() {
    UserDefaults& u = instance();
    u.m_values.clear();
    // With no path, later setters in a test write to no file.
    u.m_file.clear();
}

bool UserDefaults::setFile(const std::string& path) {
    struct stat st {};
    // A path where nothing exists yet is accepted: current values stay, and the file is written at
    // the next change.
    if (::stat(path.c_str(), &st) == 0) {
        // The pool limits the life of the objects made while reading. Texts are copied into
        // m_values, and ok is taken, before the pop.
        AutoreleasePool::push();
        Dictionary* d = PropertyList::dictionaryFromFile(path);
        bool ok = d != nullptr;
        if (ok) {
            m_values.clear();
            for (const auto& [key, object] : d->entries())
                if (auto* s = dynamic_cast<String*>(object)) m_values[key] = s->text();
        }
        AutoreleasePool::pop();
        if (!ok) {
            Log::format("UserDefaults: '%s' is not a settings file; settings stay in memory", path.c_str());
            // Leaves both the values and the earlier path as they were.
            return false;
        }
    }
    m_file = path;
    return true;
}

bool UserDefaults::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = m_values.find(key);
    // The default stands in for a missing key only; a stored text that is no number reads as 0 in
    // the numeric getters.
    return it == m_values.end() ? defaultValue : String(it->second).boolValue();
}

int UserDefaults::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : String(it->second).intValue();
}

float UserDefaults::getFloatForKey(const std::string& key, float defaultValue) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : String(it->second).floatValue();
}

double UserDefaults::getDoubleForKey(const std::string& key, double defaultValue) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : String(it->second).doubleValue();
}

std::string UserDefaults::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? defaultValue : it->second;
}

void UserDefaults::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }
void UserDefaults::setIntegerForKey(const std::string& key, int value) { set(key, std::to_string(value)); }
void UserDefaults::setFloatForKey(const std::string& key, float value) { set(key, textOf(value)); }
void UserDefaults::setDoubleForKey(const std::string& key, double value) { set(key, textOf(value)); }
void UserDefaults::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void UserDefaults::removeKey(const std::string& key) {
    // Removing an unknown key does not rewrite the file.
    if (m_values.erase(key)) flush();
}

void UserDefaults::set(const std::string& key, std::string text) {
    m_values[key] = std::move(text);
    flush();
}

bool UserDefaults::flush() {
    // Having no file counts as success, as there is nothing to write.
    if (m_file.empty()) return true;
    auto* d = new Dictionary;
    for (const auto& [key, value] : m_values) {
        auto* s = new String(value);
        d->setObject(s, key);
        // Gives up the reference that came with new, leaving the dictionary in charge of the
        // value.
        s->release();
    }
    bool ok = PropertyList::write(d, m_file);
    d->release();
    return ok;
}

} // namespace engine
