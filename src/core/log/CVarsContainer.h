// The process-wide blackboard of named variables kept as text, shared by
// screens, tool nodes and the Java side (tutorial modes, move locks, flags).
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace NQS {

class VarsContainerInterface {
public:
    virtual ~VarsContainerInterface() = default;
    virtual void setVar(const std::string& name, float value) = 0;
    virtual void setVar(const std::string& name, const std::string& value, bool log) = 0;
    virtual float getFloatVar(const std::string& name) = 0;
    virtual std::string getStringVar(const std::string& name) = 0;
    virtual int getNextStringVar(const std::string& name, std::string& nextName, std::string& nextValue) = 0;
    virtual int getNextFloatVar(const std::string& name, std::string& nextName, float* nextValue) = 0;
    virtual bool varChanged(bool reset) = 0;
    virtual void setDirty(bool dirty) = 0;
};

class CVarsContainer : public VarsContainerInterface {
public:
    // Created on the first call, never destroyed.
    static CVarsContainer* instance();

    // A private blackboard, for tests; the system uses instance().
    CVarsContainer() = default;

    // Stores x in the stream's default form (1.0f -> "1", 0.5f -> "0.5").
    void setVar(const std::string& name, float value) override;
    // Sets the dirty flag when the name is new or the value differs byte for
    // byte. With log, also sends "<name> was set to <value>" to the logger.
    void setVar(const std::string& name, const std::string& value, bool log) override;
    // 0 when absent or not numeric.
    float getFloatVar(const std::string& name) override;
    // Empty when absent.
    std::string getStringVar(const std::string& name) override;
    bool containsVar(const std::string& name);

    // Walks the variables in ascending name order: an empty name starts at the
    // first; otherwise the one after name. nextName is empty past the last.
    // Returns -1 (and changes nothing) when name is given but absent, else 0.
    int getNextStringVar(const std::string& name, std::string& nextName, std::string& nextValue) override;
    // As getNextStringVar; on 0 with an entry, *nextValue gets it as a float.
    int getNextFloatVar(const std::string& name, std::string& nextName, float* nextValue) override;

    // The dirty flag, cleared when reset is true.
    bool varChanged(bool reset) override;
    void setDirty(bool dirty) override;

    // Forgets every variable and clears the dirty flag (tests).
    void clear();
    // clear() on the process-wide blackboard.
    static void resetForTests();

    // The one instance, under the name the system gives it (hence not the
    // members' naming).
    static CVarsContainer* m_pThis;

private:
    std::mutex m_mutex;                        // Java threads set and read variables too
    std::map<std::string, std::string> m_vars; // ascending byte order of names
    bool m_dirty = false;
};

} // namespace NQS
