// Custom properties of layout nodes: the values a layout file writes with a
// "$" before their name, kept per node (names are stored without the "$").
//
// A node class that wants them derives from CCBDynamicProperties besides its
// engine node kind; its loader hands the reader's "$" properties to
// CCBDynamicPropertyCreator (see NodeLoader.h). Values are bool, int, float
// or text; each getter converts from whatever kind is stored (text by the
// engine String rules, float to int by truncation toward zero) and answers
// false, 0, 0.0 or null for a name that was never stored.
//
// The store also keeps the ids of the sounds a node started (addSound) so
// they can be stopped together, through the sound adapter m_audioEngine.
#pragma once

#include "engine/String.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Node;

// The sound adapter: what the layout extension plays sounds through. The
// application installs one in CCBDynamicProperties::m_audioEngine; without
// one, sounds are logged and skipped.
class AudioEngineInterface {
public:
    virtual ~AudioEngineInterface() = default;
    // loops: how many times to play (1 once); gain 0..1. Returns the id of
    // the playing sound (0 when nothing plays).
    virtual unsigned playEffect(const std::string& file, int loops, float gain) = 0;
    virtual void stopEffect(unsigned soundId) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
};

// One typed custom value. Text is held as a retained engine String.
class CCBVariant {
public:
    enum class Kind { Bool, Int, Float, String };

    explicit CCBVariant(bool value);
    explicit CCBVariant(int value);
    explicit CCBVariant(float value);
    explicit CCBVariant(const std::string& value);
    // null is stored as empty text.
    explicit CCBVariant(String* value);
    CCBVariant(const CCBVariant& other);
    CCBVariant& operator=(const CCBVariant& other);
    ~CCBVariant();

    Kind getKind() const { return m_kind; }
    bool boolValue() const;
    int intValue() const;
    float floatValue() const;
    // The text of the value ("1"/"0" for bools, "%d" for ints, "%g" for
    // floats).
    std::string text() const;
    // The stored String for text values; otherwise a new autoreleased one
    // holding text().
    String* stringValue() const;

private:
    Kind m_kind;
    bool m_bool = false;
    int m_int = 0;
    float m_float = 0;
    String* m_string = nullptr; // retained, only for Kind::String
};

// Name -> value, in name order.
class CCBDynamicPropertyMap {
public:
    void set(const std::string& name, const CCBVariant& value);
    // Null when absent; transient (invalidated by set).
    const CCBVariant* find(const std::string& name) const;
    std::size_t size() const { return m_values.size(); }
    const std::map<std::string, CCBVariant>& entries() const { return m_values; }

private:
    std::map<std::string, CCBVariant> m_values;
};

class CCBDynamicProperties {
public:
    // The process-wide sound adapter (not owned); null plays nothing.
    static AudioEngineInterface* m_audioEngine;

    CCBDynamicProperties();
    virtual ~CCBDynamicProperties();

    // Values -------------------------------------------------------------------
    virtual void setProperty(const std::string& name, bool value);
    virtual void setProperty(const std::string& name, int value);
    virtual void setProperty(const std::string& name, float value);
    virtual void setProperty(const std::string& name, String* value);
    void setProperty(const std::string& name, const std::string& value);
    void setProperty(const std::string& name, const char* value) { setProperty(name, std::string(value)); }
    virtual bool getBoolProperty(const std::string& name) const;
    virtual int getIntProperty(const std::string& name) const;
    virtual float getFloatProperty(const std::string& name) const;
    // The stored String (text values) or a new autoreleased one; null when
    // the name is absent.
    virtual String* getCCStringProperty(const std::string& name) const;
    virtual bool hasProperty(const std::string& name) const;
    // "name=value" entries in name order, joined by ", ".
    virtual std::string toString() const;
    // Names that begin with prefix, in name order.
    virtual std::vector<std::string> getPropertiesByPrefix(const std::string& prefix) const;
    // The text value split at separator, each entry trimmed of surrounding
    // white space, empty entries dropped; empty when absent.
    virtual std::vector<std::string> getStringsProperty(const std::string& name, char separator) const;
    const CCBDynamicPropertyMap& getPropertyMap() const { return m_properties; }

    // Helpers for the reactions of layout nodes ---------------------------------
    // Takes out of list (keeping the order of the rest) the entries that end
    // with suffix, and returns them in their order.
    static std::vector<std::string> popFromList(std::vector<std::string>& list, const std::string& suffix);
    // Remembers a sound this node started.
    void addSound(const std::string& file, unsigned soundId);
    // Stops (through m_audioEngine) every remembered sound and forgets them.
    void stopAllSounds();
    std::size_t soundCount() const { return m_sounds.size(); }
    // Starts the particle effect of file (removed when it has finished):
    // as a child of node at its anchor point, or with standalone beside node
    // (a child of its parent at its position, so it outlives the node). With
    // freeParticles the particles do not follow the emitter once emitted.
    // Returns the system, or null (logged) when the file cannot be read or
    // there is nothing to attach it to.
    Node* runParticles(const std::string& file, Node* node, bool standalone, bool freeParticles);

    // The text of name on node or its nearest ancestor that has it (null
    // when none has; nodes without a store are passed over).
    static String* getNodeOrParentCCStringProperty(Node* node, const std::string& name);

private:
    CCBDynamicPropertyMap m_properties;
    std::vector<std::pair<std::string, unsigned>> m_sounds; // file, id; in start order
};

// Stores one property in a store, with its kind.
class CCBDynamicPropertyCreator {
public:
    static void create(CCBDynamicProperties* store, const std::string& name, float value);
    static void create(CCBDynamicProperties* store, const std::string& name, int value);
    static void create(CCBDynamicProperties* store, const std::string& name, bool value);
    static void create(CCBDynamicProperties* store, const std::string& name, String* value);
    static void create(CCBDynamicProperties* store, const std::string& name, const std::string& value);
};

} // namespace engine
