// One physical plaything: physics and particle files and sounds for the
// screens, the level at which it is won (the won flag is a score), and its
// influence on each need per kind of interaction ("Shake", "Collision"...).
// Called on the GL thread only.
#pragma once

#include <map>
#include <string>

namespace NQS {
class ScoreInterface;
}

namespace qvzorb {
class QVDictionary;
}

class Toy {
public:
    // wonScore: the score named by the toy's id; must outlive the toy.
    Toy(const std::string& id, NQS::ScoreInterface& wonScore);

    // Every field back to its initial value, both maps emptied.
    void init();
    // "WonAtLevel", "InfluenceMultiplier", "PhysicsDefs" (required),
    // "RotateX", "IsCatchable", "Particles", "Sounds" (optional) and
    // "NeedInfluences" (required); everything is read, then one alert when
    // anything failed. A null dictionary is a programming error.
    bool build(qvzorb::QVDictionary* toyDict);
    bool buildSounds(qvzorb::QVDictionary* toyDict);
    bool buildInfluences(qvzorb::QVDictionary* toyDict);

    const std::string& getId() const { return m_identifier; }
    int getWonAtLevel() const { return m_wonAtLevel; }
    float getRotateAccordingToX() const { return m_rotation; }
    bool isCatchable() const { return m_catchable; }
    const std::string& getPhysicsFile() const { return m_physicsFile; }
    const std::string& getParticles() const { return m_particlesFile; }
    float getInfluenceMultiplier() const { return m_influenceMultiplier; }

    bool isWon() const;
    void win();

    // The sound file, "" when the toy has no such sound.
    std::string getSound(const std::string& soundName) const;
    // 0 when the need or the interaction is not listed.
    float getInfluencePerInteraction(const std::string& needId, const std::string& interaction) const;
    // min(influence x count, 40) x multiplier, truncated toward zero.
    int getInfluenceOnNeed(const std::string& needId, const std::string& interaction, int count) const;

private:
    std::string m_identifier;
    int m_wonAtLevel = 0;
    float m_influenceMultiplier = 1.0f;
    float m_rotation = 0.0f;
    bool m_catchable = false;
    std::string m_physicsFile;
    std::string m_particlesFile;
    std::map<std::string, std::string> m_sounds;                          // name -> file
    std::map<std::string, std::map<std::string, float>> m_needInfluences; // need -> interaction -> value
    NQS::ScoreInterface& m_wonScore;
};
