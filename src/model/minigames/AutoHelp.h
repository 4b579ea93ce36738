// Delays (seconds) after which the pet screen shows its automatic hint to an
// idle player: first after arriving at a location, then periodically. Both
// are off (-1) from the expiry level on. From the optional "AutoHelp"
// section. Called on the GL thread only.
#pragma once

class GameCharacterCallbacks;

namespace qvzorb {
class QVDictionary;
}

class AutoHelp {
public:
    // Delays 4 and 10 s, expiry level 5. callbacks must outlive the object.
    explicit AutoHelp(GameCharacterCallbacks& callbacks);

    // "InitialDelay", "PeriodicDelay", "ExpiredLevel", all optional; a key
    // that fails to read keeps its value. True when all three read.
    bool build(qvzorb::QVDictionary* section);

    // The delay below the expiry level, else -1.
    int getInitialDelay() const;
    int getPeriodicDelay() const;

private:
    int m_initialDelay = 4;
    int m_periodicDelay = 10;
    int m_expiredLevel = 5;
    GameCharacterCallbacks& m_callbacks;
};
