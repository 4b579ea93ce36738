// The pet's toys by id, and the count of consecutive plays of the same toy,
// which weakens its influence on the needs. The game builds no toy box (its
// configuration has no toy section); the box works all the same from the
// dictionary build() reads. Every operation by toy id needs a toy the box
// holds (a programming error otherwise). Called on the GL thread only.
#pragma once

#include "model/RepeatedUse.h"
#include "model/toys/Toy.h"

#include <map>
#include <memory>
#include <string>

class GameCharacterCallbacks;

namespace NQS {
class ScoresInterface;
}

class ToyBox {
public:
    // callbacks must outlive the box.
    explicit ToyBox(GameCharacterCallbacks& callbacks);

    // Drops the toys (the play count stays).
    void init();
    // One toy per key, stopping at the first bad one (alerted). An empty
    // dictionary is false without an alert; a null one a programming error.
    // Each toy's score must be declared in scores, which must outlive the box.
    bool build(qvzorb::QVDictionary* toysDict, NQS::ScoresInterface& scores);

    std::shared_ptr<Toy> findToy(const std::string& toyId) const;
    bool isToyWon(const std::string& toyId) const;
    void winToy(const std::string& toyId);
    float getToyRotateAccordingToX(const std::string& toyId) const;
    bool isToyCatchable(const std::string& toyId) const;
    std::string getToyPhysicsFile(const std::string& toyId) const;
    std::string getToyParticles(const std::string& toyId) const;
    std::string getToySound(const std::string& toyId, const std::string& soundName) const;
    // The first toy in id order won at exactly this level; "" when none.
    std::string getToyIdWonAtThisLevel(int level) const;

    // Counts a play: one more in a row for the same toy, else back to 1. The
    // id is not looked up. Always true.
    bool playToy(const std::string& toyId);
    // The toy's influence reduced for the current run of plays, rounded up.
    int getToyInfluenceOnNeed(const std::string& toyId, const std::string& needId, const std::string& interaction,
                              int count) const;
    // The character's reduction for the current number of consecutive plays.
    float getInfluenceReductionRate(const Toy& toy) const;

private:
    std::map<std::string, std::shared_ptr<Toy>> m_toys;
    RepeatedUse m_consecutivePlays; // of the last played toy
    GameCharacterCallbacks& m_callbacks;
};
