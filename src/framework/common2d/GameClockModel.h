// The configuration of a level clock: activity and quiet period lengths
// (seconds), the quiet stretch at the level's end, how unevenly events are
// spread, the level's game time, and its game events. Read from a level's
// configuration dictionary; the game time is set by the user afterwards.
#pragma once

#include <engine/Object.h>

#include <map>
#include <string>

namespace qvzorb {
class QVDictionary;
}

namespace engine {
class Dictionary;
}

namespace Qv2dCommon {

struct GameEventInfo {
    int minNumberOfTimes = -1; // -1: always maxNumberOfTimes
    int maxNumberOfTimes = 0;  // the upper bound (excluded) when a minimum is given
    bool addInExtraTime = false;
};

class GameClockModel : public engine::Object {
public:
    // Autoreleased; never null. A null dictionary gives the defaults.
    static GameClockModel* create(const qvzorb::QVDictionary* config);
    static GameClockModel* create(const engine::Dictionary* config);
    GameClockModel();
    ~GameClockModel() override;

    virtual float getMinActivityLength() const { return m_minActivityLength; }
    virtual void setMinActivityLength(float seconds) { m_minActivityLength = seconds; }
    virtual float getMaxActivityLength() const { return m_maxActivityLength; }
    virtual void setMaxActivityLength(float seconds) { m_maxActivityLength = seconds; }
    virtual float getMinQuietLength() const { return m_minQuietLength; }
    virtual void setMinQuietLength(float seconds) { m_minQuietLength = seconds; }
    virtual float getMaxQuietLength() const { return m_maxQuietLength; }
    virtual void setMaxQuietLength(float seconds) { m_maxQuietLength = seconds; }
    virtual float getEndQuietTime() const { return m_endQuietTime; }
    virtual void setEndQuietTime(float seconds) { m_endQuietTime = seconds; }
    virtual int getEventsVariance() const { return m_eventsVariance; }
    virtual void setEventsVariance(int variance) { m_eventsVariance = variance; }
    virtual int getGameTime() const { return m_gameTime; }
    virtual void setGameTime(int seconds) { m_gameTime = seconds; }

    // By event name.
    const std::map<std::string, GameEventInfo>& getGameEvents() const { return m_gameEvents; }
    void setGameEvent(const std::string& name, const GameEventInfo& info) { m_gameEvents[name] = info; }

private:
    float m_minActivityLength = 0;
    float m_maxActivityLength = 0;
    float m_minQuietLength = 0;
    float m_maxQuietLength = 0;
    float m_endQuietTime = 0.5f;
    int m_eventsVariance = 0;
    int m_gameTime = 0;
    std::map<std::string, GameEventInfo> m_gameEvents;
};

} // namespace Qv2dCommon
