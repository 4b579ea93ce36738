/*
 * Stores named values on layout objects and hands them back as whatever type the caller asks for.
 * Each setProperty overload wraps its argument in a CCBVariant, which remembers the kind it was
 * given; a getter looks the name up in the map and lets the variant convert, with false, 0 or null
 * for an unknown name. The same class records the ids of started sounds so that they can be
 * stopped together, starts particle effects on or beside a node, and searches a node and its
 * ancestors for a string. String objects are reference counted, so variants retain and release
 * what they hold.
 */
#include "engine/layout/CCBDynamicProperties.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

namespace engine {

// CCBVariant ----------------------------------------------------------------------

CCBVariant::CCBVariant(bool value) : m_kind(Kind::Bool), m_bool(value) {}
CCBVariant::CCBVariant(int value) : m_kind(Kind::Int), m_int(value) {}
CCBVariant::CCBVariant(float value) : m_kind(Kind::Float), m_float(value) {}
// The variant takes over the reference that new creates and drops it in the destructor, so there
// is no retain here.
CCBVariant::CCBVariant(const std::string& value) : m_kind(Kind::String), m_string(new String(value)) {}
// Shares the caller's String instead of copying its text. Null becomes an empty String, because
// the converters dereference m_string for Kind::String without a check.
CCBVariant::CCBVariant(String* value) : m_kind(Kind::String), m_string(value) {
    if (m_string)
        m_string->retain();
    else
        m_string = new String();
}

// Copies share one String object, each with a reference of its own.
CCBVariant::CCBVariant(const CCBVariant& other)
    : m_kind(other.m_kind), m_bool(other.m_bool), m_int(other.m_int), m_float(other.m_float), m_string(other.m_string) {
    safeRetain(m_string);
}

CCBVariant& CCBVariant::operator=(const CCBVariant& other) {
    if (this == &other) return *this;
    assignRetained(m_string, other.m_string);
    m_kind = other.m_kind;
    m_bool = other.m_bool;
    m_int = other.m_int;
    m_float = other.m_float;
    return *this;
}

CCBVariant::~CCBVariant() { safeRelease(m_string); }

// A nonzero number counts as true, so 0.5 is true here although intValue cuts it to 0.
bool CCBVariant::boolValue() const {
    switch (m_kind) {
    case Kind::Bool:
        return m_bool;
    case Kind::Int:
        return m_int != 0;
    case Kind::Float:
        return m_float != 0;
    case Kind::String:
        return m_string->boolValue();
    }
    return false;
}

// Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
int CCBVariant::intValue() const {
    switch (m_kind) {
    case Kind::Bool:
        return m_bool ? 1 : 0;
    case Kind::Int:
        return m_int;
    case Kind::Float:
        // Out-of-range floats would be undefined as int: hold at the ends.
        if (std::isnan(m_float)) return 0;
        // This constant rounds to 2147483648 as a float, the first value too large for int. The
        // next smaller float, 2147483520, still converts exactly.
        if (m_float >= 2147483647.0f) return INT_MAX;
        if (m_float <= -2147483648.0f) return INT_MIN;
        return static_cast<int>(m_float);
    case Kind::String:
        return m_string->intValue();
    }
    return 0;
}

float CCBVariant::floatValue() const {
    switch (m_kind) {
    case Kind::Bool:
        return m_bool ? 1.0f : 0.0f;
    case Kind::Int:
        // Float has 24 bits of precision, so large ints can change: 16777217 comes back as
        // 16777216.
        return static_cast<float>(m_int);
    case Kind::Float:
        return m_float;
    case Kind::String:
        return m_string->floatValue();
    }
    return 0;
}

std::string CCBVariant::text() const {
    char buffer[64];
    switch (m_kind) {
    case Kind::Bool:
        return m_bool ? "1" : "0";
    case Kind::Int:
        std::snprintf(buffer, sizeof buffer, "%d", m_int);
        return buffer;
    case Kind::Float:
        // %g keeps six significant digits: 0.5 gives "0.5", but 1234567 gives "1.23457e+06", so
        // the text does not always lead back to the same number.
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(m_float));
        return buffer;
    case Kind::String:
        return m_string->text();
    }
    return {};
}

// A string variant returns the very object it holds, without an extra reference; other kinds get a
// new String made from text() on each call.
String* CCBVariant::stringValue() const {
    if (m_kind == Kind::String) return m_string;
    return String::create(text());
}

// CCBDynamicPropertyMap -----------------------------------------------------------------

void CCBDynamicPropertyMap::set(const std::string& name, const CCBVariant& value) {
    // An existing entry is overwritten in place, so the last value set wins, even if it is of
    // another kind.
    auto it = m_values.find(name);
    if (it == m_values.end())
        m_values.emplace(name, value);
    else
        it->second = value;
}

// The pointer leads into the map and sees later changes made by set; it is not a copy.
const CCBVariant* CCBDynamicPropertyMap::find(const std::string& name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

// CCBDynamicProperties ---------------------------------------------------------------------

AudioEngineInterface* CCBDynamicProperties::m_audioEngine = nullptr;

CCBDynamicProperties::CCBDynamicProperties() = default;
CCBDynamicProperties::~CCBDynamicProperties() = default;

void CCBDynamicProperties::setProperty(const std::string& name, bool value) {
    m_properties.set(name, CCBVariant(value));
}
void CCBDynamicProperties::setProperty(const std::string& name, int value) {
    m_properties.set(name, CCBVariant(value));
}
void CCBDynamicProperties::setProperty(const std::string& name, float value) {
    m_properties.set(name, CCBVariant(value));
}
// A null value is stored as empty text, so the property exists afterwards and hasProperty returns
// true.
void CCBDynamicProperties::setProperty(const std::string& name, String* value) {
    m_properties.set(name, CCBVariant(value));
}
void CCBDynamicProperties::setProperty(const std::string& name, const std::string& value) {
    m_properties.set(name, CCBVariant(value));
}

// An unknown name and a stored false look alike here; hasProperty tells them apart. The same goes
// for 0 in the two number getters.
bool CCBDynamicProperties::getBoolProperty(const std::string& name) const {
    const CCBVariant* v = m_properties.find(name);
    return v ? v->boolValue() : false;
}

int CCBDynamicProperties::getIntProperty(const std::string& name) const {
    const CCBVariant* v = m_properties.find(name);
    return v ? v->intValue() : 0;
}

float CCBDynamicProperties::getFloatProperty(const std::string& name) const {
    const CCBVariant* v = m_properties.find(name);
    return v ? v->floatValue() : 0.0f;
}

String* CCBDynamicProperties::getCCStringProperty(const std::string& name) const {
    const CCBVariant* v = m_properties.find(name);
    return v ? v->stringValue() : nullptr;
}

bool CCBDynamicProperties::hasProperty(const std::string& name) const { return m_properties.find(name) != nullptr; }

// Gives "a=1, b=2.5" in the order of the map, with nothing escaped inside the values.
std::string CCBDynamicProperties::toString() const {
    std::string out;
    for (const auto& [name, value] : m_properties.entries()) {
        if (!out.empty()) out += ", ";
        out += name + "=" + value.text();
    }
    return out;
}

// Names sharing a prefix lie side by side in the sorted map. With "bar", "snd1", "snd2" and "tag",
// the prefix "snd" starts at "snd1" and stops at "tag". An empty prefix matches every name.
std::vector<std::string> CCBDynamicProperties::getPropertiesByPrefix(const std::string& prefix) const {
    std::vector<std::string> names;
    for (auto it = m_properties.entries().lower_bound(prefix); it != m_properties.entries().end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        names.push_back(it->first);
    }
    return names;
}

// The casts to unsigned char are needed because isspace is undefined for negative char values,
// such as UTF-8 bytes where char is signed.
static std::string trimmed(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Pieces are trimmed and empty ones dropped: "a, b,,c" split at a comma gives a, b and c. An
// unknown name gives an empty list.
std::vector<std::string> CCBDynamicProperties::getStringsProperty(const std::string& name, char separator) const {
    std::vector<std::string> entries;
    const CCBVariant* v = m_properties.find(name);
    if (!v) return entries;
    const std::string text = v->text();
    std::size_t start = 0;
    // The last piece sets end to the text's size and start to one past it, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        std::string entry = trimmed(text.substr(start, end - start));
        if (!entry.empty()) entries.push_back(entry);
        start = end + 1;
    }
    return entries;
}

// Moves the entries ending in suffix out of list and returns them; both parts keep their order.
// With suffix ".a", the list x.a, y.b, z.a returns x.a and z.a and keeps y.b. An empty suffix
// takes everything.
std::vector<std::string> CCBDynamicProperties::popFromList(std::vector<std::string>& list, const std::string& suffix) {
    std::vector<std::string> taken, kept;
    for (auto& entry : list) {
        bool ends =
            entry.size() >= suffix.size() && entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0;
        (ends ? taken : kept).push_back(std::move(entry));
    }
    list = std::move(kept);
    return taken;
}

void CCBDynamicProperties::addSound(const std::string& file, unsigned soundId) { m_sounds.emplace_back(file, soundId); }

void CCBDynamicProperties::stopAllSounds() {
    // The list is emptied before anything else, so the ids are forgotten even when there is no
    // audio engine to stop them.
    auto sounds = std::move(m_sounds);
    m_sounds.clear();
    if (!m_audioEngine) {
        if (!sounds.empty()) Log::write("Layout: no sound adapter to stop sounds with");
        return;
    }
    for (const auto& sound : sounds) m_audioEngine->stopEffect(sound.second);
}

Node* CCBDynamicProperties::runParticles(const std::string& file, Node* node, bool standalone, bool freeParticles) {
    // A standalone effect becomes a sibling of node, so it needs a parent to be added to.
    if (!node || (standalone && !node->getParent())) {
        Log::format("Layout: particles %s have no node to run on", file.c_str());
        return nullptr;
    }
    ParticleSystem* system = ParticleSystem::create(file);
    if (!system) return nullptr;
    system->setAutoRemoveOnFinish(true);
    if (freeParticles) system->setPositionType(ParticlePositionType::Free);
    if (standalone) {
        // Beside the node, where its anchor point is: the effect outlives it.
        system->setPosition(node->getPosition());
        node->getParent()->addChild(system, node->getZOrder());
    } else {
        // A child's position is measured in the node's own space, so the anchor point in points
        // puts the effect at the same spot as in the standalone case.
        system->setPosition(node->getAnchorPointInPoints());
        node->addChild(system);
    }
    return system;
}

// The search starts at node itself and the nearest holder of the name wins. Nodes that are not
// property stores are passed over.
String* CCBDynamicProperties::getNodeOrParentCCStringProperty(Node* node, const std::string& name) {
    for (Node* n = node; n; n = n->getParent()) {
        auto* store = dynamic_cast<CCBDynamicProperties*>(n);
        if (store && store->hasProperty(name)) return store->getCCStringProperty(name);
    }
    return nullptr;
}

// CCBDynamicPropertyCreator ----------------------------------------------------------------

void CCBDynamicPropertyCreator::create(CCBDynamicProperties* store, const std::string& name, float value) {
    // Without a store the value is dropped silently; the other overloads do the same.
    if (store) store->setProperty(name, value);
}
void CCBDynamicPropertyCreator::create(CCBDynamicProperties* store, const std::string& name, int value) {
    if (store) store->setProperty(name, value);
}
void CCBDynamicPropertyCreator::create(CCBDynamicProperties* store, const std::string& name, bool value) {
    if (store) store->setProperty(name, value);
}
void CCBDynamicPropertyCreator::create(CCBDynamicProperties* store, const std::string& name, String* value) {
    if (store) store->setProperty(name, value);
}
void CCBDynamicPropertyCreator::create(CCBDynamicProperties* store, const std::string& name, const std::string& value) {
    if (store) store->setProperty(name, value);
}

} // namespace engine
