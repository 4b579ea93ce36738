// Which animation the idle pet plays: the rules of the "IdleAnimations"
// section, consulted in ascending priority (equal priorities in the section's
// order); the first rule with an answer wins. Called on the GL thread only.
#pragma once

#include "model/idle/IdleAnimation.h"

#include <list>
#include <map>
#include <memory>
#include <string>

class IdleAnimationManager {
public:
    // callbacks must outlive the manager.
    explicit IdleAnimationManager(GameCharacterCallbacks& callbacks);

    // Drops every rule; called before each build.
    void init();
    // One rule per key, stopping at the first bad one (alerted). An empty
    // section is false without an alert; a null one a programming error.
    bool build(qvzorb::QVDictionary* idlesDict);
    // value: the pet's mood (average need percentage). The animation name, ""
    // when no rule matches; description receives the matching case's
    // description and is left untouched when nothing matches.
    std::string getAnimation(int value, std::string& description) const;
    // Rule name -> the need id it tests, for the "Need" rules.
    std::map<std::string, std::string> getInfluencingNeeds() const;

private:
    std::list<std::shared_ptr<IdleAnimation>> m_idleAnimations; // ascending priority
    GameCharacterCallbacks& m_callbacks;
};
