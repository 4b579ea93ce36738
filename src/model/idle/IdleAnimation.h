// One rule of the idle-animation table: it tests one value of the pet (its
// mood, one need's percentage, or whether it sleeps) against its cases, each
// an inclusive range with animation names to pick from at random.
// Called on the GL thread only.
#pragma once

#include <string>
#include <vector>

class GameCharacterCallbacks;

namespace qvzorb {
class QVDictionary;
}

class IdleAnimation {
public:
    class Case {
    public:
        void init();
        // "MinValue", "MaxValue", "Description" (optional) and a non-empty
        // "Animations" array of names; ownerName (the rule) goes into the
        // messages. A null dictionary is a programming error.
        bool build(qvzorb::QVDictionary* caseDict, const std::string& ownerName);
        bool buildAnimations(qvzorb::QVDictionary* caseDict);
        // Within the range: one of the animations (lrand48) and description
        // set to the case's; otherwise "" and description untouched.
        std::string getAnimation(int value, std::string& description) const;

    private:
        int m_minimum = 0;
        int m_maximum = 0; // inclusive
        std::string m_description;
        std::vector<std::string> m_animations; // configuration order, never empty once built
    };

    // callbacks must outlive the rule.
    IdleAnimation(const std::string& name, GameCharacterCallbacks& callbacks);

    // Type "Mood", no need, priority 0, no cases.
    void init();
    // "Type" ("Mood", "Need" or "Sleep"; others behave as "Mood"), "NeedId"
    // (for "Need"), "Priority" and "Cases"; everything is read, then one
    // alert when anything failed.
    bool build(qvzorb::QVDictionary* idleDict);
    bool buildCases(qvzorb::QVDictionary* idleDict);
    // Lower numbers are consulted first.
    int getPriority() const { return m_priority; }
    const std::string& getName() const { return m_name; }
    // The need a "Need" rule tests; "" for the other types.
    std::string getNeedId() const { return m_type == "Need" ? m_needId : std::string(); }
    // The first matching case's animation for the tested value: the need's
    // percentage (read now) for "Need", 1 or 0 for "Sleep", else value.
    std::string getAnimation(int value, std::string& description) const;

private:
    std::string m_name;
    std::string m_type = "Mood";
    std::string m_needId;
    int m_priority = 0;
    std::vector<Case> m_cases; // configuration order
    GameCharacterCallbacks& m_callbacks;
};
