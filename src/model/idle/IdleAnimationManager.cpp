/*
 * Keeps the idle rules in one list sorted by priority and asks them in turn which animation to
 * play. build turns each dictionary entry into an IdleAnimation and inserts it at its sorted
 * place, so getAnimation can simply walk from the front and stop at the first answer. build adds
 * to whatever the list already holds, so init has to run before a rebuild.
 */
#include "model/idle/IdleAnimationManager.h"

#include "core/qvzorb/QVDictionary.h"
#include "model/SectionEntries.h"
#include "core/log/qvAssert.h"

IdleAnimationManager::IdleAnimationManager(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

void IdleAnimationManager::init() { m_idleAnimations.clear(); }

bool IdleAnimationManager::build(qvzorb::QVDictionary* idlesDict) {
    QV_ASSERT(idlesDict);
    return buildEachEntry(idlesDict, "Idle Configuration Error", "idle",
                          [this](const std::string& key, qvzorb::QVDictionary* idleDict) {
                              auto rule = std::make_shared<IdleAnimation>(key, m_callbacks);
                              if (!rule->build(idleDict)) {
                                  return false;
                              }
                              // Before the first rule of a greater priority:
                              // equal priorities keep the section's order.
                              auto itr = m_idleAnimations.begin();
                              // With priorities 1 and 3 in the list, a new rule of priority 1
                              // passes the first, stops at the 3 and lands between them.
                              while (itr != m_idleAnimations.end() && (*itr)->getPriority() <= rule->getPriority()) {
                                  ++itr;
                              }
                              m_idleAnimations.insert(itr, rule);
                              return true;
                          });
}

std::string IdleAnimationManager::getAnimation(int value, std::string& description) const {
    // An empty name means the rule had no matching case and left description alone, so the same
    // string can go on to the next rule.
    for (const auto& rule : m_idleAnimations) {
        std::string animation = rule->getAnimation(value, description);
        if (!animation.empty()) {
            return animation;
        }
    }
    return "";
}

std::map<std::string, std::string> IdleAnimationManager::getInfluencingNeeds() const {
    std::map<std::string, std::string> needs;
    for (const auto& rule : m_idleAnimations) {
        const std::string needId = rule->getNeedId();
        if (!needId.empty()) {
            needs[rule->getName()] = needId;
        }
    }
    return needs;
}
