/*
 * Holds toys built from a dictionary and forwards questions by toy id to them. Plays go through
 * playToy(), which only updates the run counter; getToyInfluenceOnNeed() combines the toy's own
 * figure with a rate taken from that counter. The order of these two calls therefore decides
 * whether the current play counts towards the reduction.
 */
#include "model/toys/ToyBox.h"

#include "core/qvzorb/QVDictionary.h"
#include "model/GameCharacterCallbacks.h"
#include "model/SectionEntries.h"
#include "nqs/gamedata/ScoreInterface.h"
#include "core/log/qvAssert.h"

#include <cmath>

namespace {

constexpr const char* kAlertTitle = "Toys Configuration Error";

} // namespace

ToyBox::ToyBox(GameCharacterCallbacks& callbacks) : m_callbacks(callbacks) {}

void ToyBox::init() { m_toys.clear(); }

// Does not empty the box first: toys from an earlier build stay unless their key comes again, so
// call init() for a fresh set.
bool ToyBox::build(qvzorb::QVDictionary* toysDict, NQS::ScoresInterface& scores) {
    QV_ASSERT(toysDict);
    return buildEachEntry(
        toysDict, kAlertTitle, "toy", [this, &scores](const std::string& key, qvzorb::QVDictionary* toyDict) {
            if (!scores.exists(key)) {
                qv_alert_user(kAlertTitle, "The game data declares no score for the toy " + key + "\n");
                return false;
            }
            // The toy keeps the score reference, and enters the box only after its own build
            // succeeds.
            auto toy = std::make_shared<Toy>(key, scores.getScore(key));
            if (!toy->build(toyDict)) {
                return false;
            }
            m_toys[key] = toy;
            return true;
        });
}

std::shared_ptr<Toy> ToyBox::findToy(const std::string& toyId) const {
    auto itr = m_toys.find(toyId);
    QV_ASSERT(itr != m_toys.end());
    return itr->second;
}

bool ToyBox::isToyWon(const std::string& toyId) const { return findToy(toyId)->isWon(); }

void ToyBox::winToy(const std::string& toyId) { findToy(toyId)->win(); }

float ToyBox::getToyRotateAccordingToX(const std::string& toyId) const {
    return findToy(toyId)->getRotateAccordingToX();
}

bool ToyBox::isToyCatchable(const std::string& toyId) const { return findToy(toyId)->isCatchable(); }

std::string ToyBox::getToyPhysicsFile(const std::string& toyId) const { return findToy(toyId)->getPhysicsFile(); }

std::string ToyBox::getToyParticles(const std::string& toyId) const { return findToy(toyId)->getParticles(); }

std::string ToyBox::getToySound(const std::string& toyId, const std::string& soundName) const {
    return findToy(toyId)->getSound(soundName);
}

std::string ToyBox::getToyIdWonAtThisLevel(int level) const {
    for (const auto& [id, toy] : m_toys) {
        // Compares the configured level only, not whether the toy has been won.
        if (toy->getWonAtLevel() == level) {
            return id;
        }
    }
    return "";
}

bool ToyBox::playToy(const std::string& toyId) {
    m_consecutivePlays.record(toyId);
    return true;
}

int ToyBox::getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId, const std::string& interaction,
                                  int count) const {
    std::shared_ptr<Toy> toy = findToy(toyId);
    const int influence = toy->getInfluenceOnNeed(needId, interaction, count);
    // Rounded twice: the toy has already dropped its fraction, and the reduced value is rounded
    // up. So 22.5 arrives here as 22, and at rate 0.7 that is 15.4, giving 16.
    const float reduced = static_cast<float>(influence) * getInfluenceReductionRate(*toy);
    return static_cast<int>(std::ceil(static_cast<double>(reduced)));
}

float ToyBox::getInfluenceReductionRate(const Toy&) const {
    return m_callbacks.getInfluenceReductionRate(m_consecutivePlays.count());
}
