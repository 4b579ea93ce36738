// One mark on the pet's body (dirt, a bruise...). Its level, 0 .. number of
// levels, lives in the score named by the spot's id, which persists and
// clamps it; a spot above level 0 is shown. A plain Spot appears at full level
// at once; a GradualSpot grows one level per activation.
//
// Activation units, which a spot group counts against the wanted number: a
// plain spot gives 1 while shown, a gradual spot its level. Called on the GL
// thread only.
#pragma once

#include <string>

class GameCharacterCallbacks;

namespace NQS {
class ScoreInterface;
}

namespace qvzorb {
class QVDictionary;
}

class Spot {
public:
    // callbacks and levelScore must outlive the spot.
    Spot(const std::string& id, GameCharacterCallbacks& callbacks, NQS::ScoreInterface& levelScore);
    virtual ~Spot() = default;

    // Number of levels and sensitivity back to 1.
    virtual void init();
    // "NumberOfLevels" (at least 1) and "Sensitivity", both optional; bounds
    // the score to 0 .. number of levels. Alerted and false on a bad value.
    virtual bool build(qvzorb::QVDictionary* spotDict);
    // Shows the spot at full level and posts "ActivateSpot"; false (nothing
    // posted) while it is shown.
    virtual bool activate();
    // One level up or down within the bounds; nothing is posted.
    virtual void increaseLevel();
    virtual void decreaseLevel();
    virtual int getLevel() const;
    // Shown: level above 0.
    virtual bool isActive() const;
    // Cannot be activated further: shown (plain), at full level (gradual).
    virtual bool isActivated() const;
    virtual int getActivationCount() const;
    virtual const std::string& getId() const { return m_identifier; }
    // Read by the screens' rubbing tools.
    virtual int getSensitivity() const { return m_sensitivity; }
    // Posts "ActivateSpot" {"spotId": id, "level": level in decimal}.
    virtual void notifyActivate() const;

    int getNumberOfLevels() const { return m_numberOfLevels; }

protected:
    std::string m_identifier;
    int m_sensitivity = 1;
    int m_numberOfLevels = 1;
    NQS::ScoreInterface& m_levelScore;
    GameCharacterCallbacks& m_callbacks;
};

class GradualSpot : public Spot {
public:
    using Spot::Spot;

    // One level up and "ActivateSpot" with the new level; false at full level.
    bool activate() override;
    bool isActivated() const override;
    int getActivationCount() const override;
};
