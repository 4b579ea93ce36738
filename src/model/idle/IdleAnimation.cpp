/*
 * Picks an idle animation by testing one number against configured ranges. The type decides the
 * number: a need's percentage, the sleeping mode as 1 or 0, or otherwise the caller's value. Cases
 * are tried in the order of the configuration, and the first that applies draws one of its
 * animations at random. init must run before build, because build appends its cases to those
 * already held.
 */
#include "model/idle/IdleAnimation.h"

#include "core/qvzorb/QVArray.h"
#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/qvzorb/QVString.h"
#include "model/GameCharacterCallbacks.h"
#include "core/log/qvAssert.h"

#include <cstdlib>

namespace {

constexpr const char* kAlertTitle = "Idle Configuration Error";

} // namespace

// ---- Case --------------------------------------------------------------------

void IdleAnimation::Case::init() {
    m_minimum = 0;
    m_maximum = 0;
    m_description.clear();
    m_animations.clear();
}

bool IdleAnimation::Case::build(qvzorb::QVDictionary* caseDict, const std::string& ownerName) {
    QV_ASSERT(caseDict);
    bool ok = QVDictUtils::readIntFromDictionary(caseDict, ownerName, "MinValue", false, m_minimum);
    // Each later read stands left of && ok, so it is attempted even after an earlier failure.
    ok = QVDictUtils::readIntFromDictionary(caseDict, ownerName, "MaxValue", false, m_maximum) && ok;
    ok = QVDictUtils::readStringFromDictionary(caseDict, ownerName, "Description", true, m_description) && ok;
    ok = buildAnimations(caseDict) && ok;
    if (!ok) {
        qv_alert_user(kAlertTitle, "Error reading or missing keys for case for " + ownerName + "\n");
        return false;
    }
    // A matching case must have something to pick.
    if (m_animations.empty()) {
        qv_alert_user(kAlertTitle, "No animations in a case for " + ownerName + "\n");
        return false;
    }
    return true;
}

bool IdleAnimation::Case::buildAnimations(qvzorb::QVDictionary* caseDict) {
    auto* animations = caseDict->objectForKey<qvzorb::QVArray*>("Animations");
    if (animations == nullptr) {
        // Gives no alert here; build reports the failure for the whole case.
        return false;
    }
    for (unsigned int i = 0; i < animations->count(); ++i) {
        // The case's alert names the rule when an entry is not a name.
        auto* key = dynamic_cast<qvzorb::QVString*>(animations->objectAtIndex(i));
        if (key == nullptr) {
            return false;
        }
        m_animations.push_back(key->getString());
    }
    return true;
}

std::string IdleAnimation::Case::getAnimation(int value, std::string& description) const {
    // Both bounds are included: with 0 to 30, a value of 30 matches and 31 does not. The check for
    // an empty list also keeps the modulo below from dividing by zero.
    if (value < m_minimum || value > m_maximum || m_animations.empty()) {
        return "";
    }
    const unsigned long index = static_cast<unsigned long>(lrand48()) % m_animations.size();
    // Written only on a match, so the caller's text stays as it was when this case does not apply.
    description = m_description;
    return m_animations[index];
}

// ---- IdleAnimation -----------------------------------------------------------

IdleAnimation::IdleAnimation(const std::string& name, GameCharacterCallbacks& callbacks)
    : m_name(name), m_callbacks(callbacks) {}

void IdleAnimation::init() {
    // Matches neither special type in getAnimation, so the caller's value is tested unless build
    // reads another type.
    m_type = "Mood";
    m_needId.clear();
    m_priority = 0;
    m_cases.clear();
}

bool IdleAnimation::build(qvzorb::QVDictionary* idleDict) {
    QV_ASSERT(idleDict);
    bool ok = QVDictUtils::readStringFromDictionary(idleDict, m_name, "Type", true, m_type);
    // Only this type looks a need up, so the others are not asked for an id.
    if (m_type == "Need") {
        ok = QVDictUtils::readStringFromDictionary(idleDict, m_name, "NeedId", false, m_needId) && ok;
    }
    ok = QVDictUtils::readIntFromDictionary(idleDict, m_name, "Priority", false, m_priority) && ok;
    ok = buildCases(idleDict) && ok;
    if (!ok) {
        qv_alert_user(kAlertTitle, "Error reading or missing keys for " + m_name + "\n");
    }
    return ok;
}

bool IdleAnimation::buildCases(qvzorb::QVDictionary* idleDict) {
    auto* cases = idleDict->objectForKey<qvzorb::QVArray*>("Cases");
    if (cases == nullptr) {
        return false;
    }
    for (unsigned int i = 0; i < cases->count(); ++i) {
        auto* caseDict = dynamic_cast<qvzorb::QVDictionary*>(cases->objectAtIndex(i));
        if (caseDict == nullptr) {
            qv_alert_user(kAlertTitle, "All idle cases must be dictionaries, but " + m_name + " isn't\n");
            return false;
        }
        // A new Case each round, since its build appends animations and would otherwise carry over
        // those of the previous case.
        Case oneCase;
        if (!oneCase.build(caseDict, m_name)) {
            return false;
        }
        // Cases stored before a later one fails stay in m_cases, although build then returns
        // false.
        m_cases.push_back(oneCase);
    }
    return true;
}

std::string IdleAnimation::getAnimation(int value, std::string& description) const {
    int tested = value;
    if (m_type == "Need") {
        tested = m_callbacks.getNeedValueInPercents(m_needId);
    } else if (m_type == "Sleep") {
        // A case from 1 to 1 therefore applies only while asleep, and one from 0 to 0 only while
        // awake.
        tested = m_callbacks.isInSleepingMode() ? 1 : 0;
    }
    for (const Case& oneCase : m_cases) {
        std::string animation = oneCase.getAnimation(tested, description);
        // Where ranges overlap, the earlier case wins: 0 to 50 listed before 40 to 100 takes the
        // value 45.
        if (!animation.empty()) {
            return animation;
        }
    }
    // Reached when no range holds the tested number, and also when the list of cases is empty.
    return "";
}
