// A need made of sub-needs (which may nest further): it shows their sum,
// splits influences among them in proportion to their capacities and passes
// everything else to each of them. It has no score of its own.
#pragma once

#include "model/needs/NeedInterface.h"

#include <map>

class GameCharacterCallbacks;

class CompoundNeed : public NeedInterface {
public:
    using SubNeeds = NeedMap;

    CompoundNeed(const std::string& id, GameCharacterCallbacks& callbacks, const SubNeeds& subNeeds);

    void init() override;
    // Reads the optional "CriticalRatio"; the sub-needs are built already.
    bool build(qvzorb::QVDictionary* need) override;
    std::string getId() const override { return m_id; }
    int getValue() const override;
    // The first sub-need's save time.
    bool getSavedTime(boost::posix_time::ptime& time) const override;
    void updateCapacity() override;
    // Sum of the sub-needs' capacities.
    int getCapacity() const override;
    bool refillNeed() override;
    // Each sub-need receives sub capacity x value / total capacity (truncated
    // toward zero, so up to one point per sub-need may be lost); true when
    // every sub-need accepted its share.
    bool applyInfluence(int value) override;
    // Asks each sub-need; the compound's own id is not matched.
    bool applyInfluence(const std::string& needId, int value) override;
    // One pending influence with one effect per sub-need.
    void createToolInfluence(const std::string& toolId, int count) override;
    void applyToolInfluence(const std::string& toolId, int count) override;
    void applyToyInfluence(const std::string& toyId, const std::string& text, int count) override;
    void setDroppedValue(const boost::posix_time::ptime& time, float factor) override;
    float getOffGameValueChangePerSec(float factor) const override;
    int getCriticalRatio() const override { return m_criticalRatio; }
    // The largest required level of the sub-needs.
    int getRequiredLevel() const override;
    void commitValue() override;
    std::shared_ptr<NeedInterface> findNeed(const std::string& needId) override;
    bool isCompound() const override { return true; }

    const SubNeeds& subNeeds() const { return m_subNeeds; }

private:
    std::string m_id;
    int m_criticalRatio = 30;
    SubNeeds m_subNeeds;
    GameCharacterCallbacks& m_callbacks;
};
