/*
 * Reads one toy's settings from its dictionary and computes how strongly playing with it acts on a
 * need. Influence values are stored per need and interaction, looked up for each query, then
 * multiplied by the count, capped, scaled and truncated. Whether the toy is won is kept in the
 * score passed to the constructor, not in the object, so init() does not change it.
 */
#include "model/toys/Toy.h"

#include "core/qvzorb/QVDictionary.h"
#include "core/qvzorb/QVDictionaryUtils.h"
#include "core/qvzorb/QVString.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

#include <algorithm>

namespace {

constexpr const char* kAlertTitle = "Toys Configuration Error";
// Applied before the multiplier, so a result can exceed it: 60 is cut to 40, and a multiplier of
// 1.5 then makes 60 again.
constexpr float kInfluenceCap = 40.0f;

} // namespace

Toy::Toy(const std::string& id, NQS::ScoreInterface& wonScore) : m_identifier(id), m_wonScore(wonScore) {}

void Toy::init() {
    m_wonAtLevel = 0;
    m_influenceMultiplier = 1.0f;
    m_rotation = 0.0f;
    m_catchable = false;
    m_physicsFile.clear();
    m_particlesFile.clear();
    m_sounds.clear();
    m_needInfluences.clear();
}

// Does not call init(): on a toy built before, entries already in the two maps stay unless the new
// dictionary names them again.
bool Toy::build(qvzorb::QVDictionary* toyDict) {
    QV_ASSERT(toyDict);
    bool ok = QVDictUtils::readIntFromDictionary(toyDict, m_identifier, "WonAtLevel", false, m_wonAtLevel);
    // Each read stands left of && so that it runs even after an earlier failure. The flag before
    // the target says whether the key may be absent: false for WonAtLevel, true for RotateX.
    ok = QVDictUtils::readFloatFromDictionary(toyDict, m_identifier, "InfluenceMultiplier", false,
                                              m_influenceMultiplier) &&
         ok;
    ok = QVDictUtils::readFloatFromDictionary(toyDict, m_identifier, "RotateX", true, m_rotation) && ok;
    ok = QVDictUtils::readBoolFromDictionary(toyDict, m_identifier, "IsCatchable", true, m_catchable) && ok;
    ok = QVDictUtils::readStringFromDictionary(toyDict, m_identifier, "PhysicsDefs", false, m_physicsFile) && ok;
    ok = QVDictUtils::readStringFromDictionary(toyDict, m_identifier, "Particles", true, m_particlesFile) && ok;
    ok = buildSounds(toyDict) && ok;
    ok = buildInfluences(toyDict) && ok;
    if (!ok) {
        qv_alert_user(kAlertTitle, "Missing attributes for " + m_identifier + "\n");
    }
    return ok;
}

bool Toy::buildSounds(qvzorb::QVDictionary* toyDict) {
    qvzorb::QVObject* sounds = toyDict->objectForKey("Sounds");
    if (sounds == nullptr) {
        return true;
    }
    auto* soundsDict = dynamic_cast<qvzorb::QVDictionary*>(sounds);
    if (soundsDict == nullptr) {
        qv_alert_user(kAlertTitle, "Sounds key for " + m_identifier + " is not a dictionary\n");
        return false;
    }
    // Leaving Sounds out is accepted, but a dictionary that is present and empty fails the toy.
    if (soundsDict->count() == 0) {
        return false;
    }
    for (const qvzorb::QVDictElement& element : soundsDict->elements()) {
        const std::string& name = element.getStrKey();
        auto* file = dynamic_cast<qvzorb::QVString*>(element.getObject());
        if (file == nullptr) {
            // One unreadable sound does not cost the toy its other sounds.
            qv_alert_user(kAlertTitle, "Error reading " + name + " key for " + m_identifier + "\n");
            continue;
        }
        m_sounds[name] = file->getString();
    }
    return true;
}

bool Toy::buildInfluences(qvzorb::QVDictionary* toyDict) {
    qvzorb::QVObject* influences = toyDict->objectForKey("NeedInfluences");
    if (influences == nullptr) {
        return false;
    }
    auto* influencesDict = dynamic_cast<qvzorb::QVDictionary*>(influences);
    if (influencesDict == nullptr) {
        qv_alert_user(kAlertTitle, "NeedInfluences key for " + m_identifier + " is not a dictionary\n");
        return false;
    }
    if (influencesDict->count() == 0) {
        return false;
    }
    for (const qvzorb::QVDictElement& needElement : influencesDict->elements()) {
        const std::string& need = needElement.getStrKey();
        auto* interactions = dynamic_cast<qvzorb::QVDictionary*>(needElement.getObject());
        if (interactions == nullptr) {
            qv_alert_user(kAlertTitle, "All toy NeedInfluences nodes must be dictionaries, but " + need + " isn't\n");
            return false;
        }
        if (interactions->count() == 0) {
            return false;
        }
        // Gathered apart and stored only when the whole need has been read, so a bad value never
        // leaves a need half filled. Needs read earlier in the loop stay in the map.
        std::map<std::string, float> values;
        for (const qvzorb::QVDictElement& element : interactions->elements()) {
            const std::string& interaction = element.getStrKey();
            auto* value = dynamic_cast<qvzorb::QVString*>(element.getObject());
            if (value == nullptr) {
                qv_alert_user(kAlertTitle,
                              "Error reading " + interaction + " key in " + need + " for " + m_identifier + "\n");
                return false;
            }
            values[interaction] = value->floatValue();
        }
        m_needInfluences[need] = values;
    }
    return true;
}

// Any positive score counts as won, while win() sets exactly 1, so winning again does not add up.
bool Toy::isWon() const { return m_wonScore.getValue() > 0; }

void Toy::win() { m_wonScore.setValue(1); }

std::string Toy::getSound(const std::string& soundName) const {
    auto itr = m_sounds.find(soundName);
    return itr != m_sounds.end() ? itr->second : std::string();
}

float Toy::getInfluencePerInteraction(const std::string& needId, const std::string& interaction) const {
    auto need = m_needInfluences.find(needId);
    if (need == m_needInfluences.end()) {
        return 0.0f;
    }
    auto value = need->second.find(interaction);
    return value != need->second.end() ? value->second : 0.0f;
}

// Worked through: 3 per interaction x 5 is 15, under the cap, and a multiplier of 1.5 gives 22.5,
// returned as 22. With -3 the result is -22, as the cast drops the fraction.
int Toy::getInfluenceOnNeed(const std::string& needId, const std::string& interaction, int count) const {
    const float influence = getInfluencePerInteraction(needId, interaction) * static_cast<float>(count);
    // The upper clamp below is the largest float under 2^31; INT_MAX itself would round up to 2^31
    // as a float, which the cast to int cannot hold.
    const float scaled = std::min(influence, kInfluenceCap) * m_influenceMultiplier;
    // Only the upper side is capped; keep a large negative value within int.
    return static_cast<int>(std::clamp(scaled, -2147483648.0f, 2147483520.0f));
}
