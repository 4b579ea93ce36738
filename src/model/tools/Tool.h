// The things the player uses on the pet. A tool's count lives in the score
// named by its id (every read and change goes through it, so the score's
// bounds clamp it): a positive count is units in hand, 0 none, -1 available
// without limit.
//
// Three kinds:
// - Tool: unlimited once available; consuming does not change the count.
// - ConsumableTool ("IncreaseUnits"): one unit per use, bought in packs.
// - StockTool ("RefillTime" and "Stock"): one unit per use, refilled only by
//   a restock to the score's initial value.
#pragma once

#include <map>
#include <string>

namespace NQS {
class ScoreInterface;
}
namespace qvzorb {
class QVDictionary;
}

class Tool {
public:
    Tool(const std::string& id, NQS::ScoreInterface& countScore);
    virtual ~Tool();

    virtual void init();
    // Reads the tool's keys (owner name: the tool id); alerts "Error reading
    // or missing keys for <id>" under "Tool Configuration Error" on failure.
    virtual bool build(qvzorb::QVDictionary* tool);
    virtual bool hasInfluenceReduction() const { return m_influenceReduction; }
    virtual std::string getId() const { return m_id; }
    virtual int getRequiredLevel() const { return m_requiredLevel; }
    // The configured base influence on the need, 0 when not listed.
    virtual int getInfluenceOnNeed(const std::string& needId) const;
    // Replaces the base influence of a need the tool lists; false (nothing
    // added) for a need it does not list. Kept in memory only.
    virtual bool setInfluenceOnNeed(const std::string& needId, int value);
    // Need id -> base influence, as configured (ascending need id).
    const std::map<std::string, int>& getNeedInfluences() const { return m_needInfluences; }
    // Sum of the positive base influences.
    virtual int getInfluenceOnXp() const;
    // Award score incremented by each use; "" for none.
    virtual std::string getIncrementsScore() const { return m_scoreIncrement; }
    virtual std::string getLocation() const { return m_location; }
    virtual std::string getCategory() const { return m_category; }
    virtual int getCount() const;
    virtual void increaseCount();
    // true when location matches and the count changed.
    virtual bool boostCount(const std::string& location);
    // One use; false, and nothing changes, when the tool cannot be used.
    virtual bool consume();
    virtual int getPrice() const { return m_price; }
    virtual int getIncreaseUnits() const { return -1; }
    virtual int getRefillTime() const { return -1; }
    virtual std::string getStockId() const { return ""; }
    virtual void restock() {}
    virtual bool isObtainable(int level) const { return isAvailable() && level >= m_requiredLevel; }
    virtual bool isNew(int level) const { return level == m_requiredLevel; }

    void increaseCount(int delta);
    void resetCount();
    // "all" or exactly the tool's location.
    bool locationMatch(const std::string& location) const;
    bool isAvailable() const { return getCount() != 0; }
    void makeAvailable();
    // Drawn with lrand48() by the weights (percent, summing to 100); "" when
    // the tool has no reactions.
    std::string getReaction() const;
    bool validateReactions() const;

protected:
    void alertBuildError() const;
    void setCount(int count);

    std::string m_id;
    int m_requiredLevel = 0;
    bool m_influenceReduction = false;
    int m_price = 0;
    std::string m_category;
    std::string m_location;
    std::string m_scoreIncrement;
    NQS::ScoreInterface& m_countScore;
    std::map<std::string, int> m_needInfluences; // need id -> base influence
    std::map<std::string, int> m_reactions;      // reaction name -> weight in percent
};

class ConsumableTool : public Tool {
public:
    using Tool::Tool;
    ~ConsumableTool() override;

    void init() override;
    // Also "IncreaseUnits" (required) and "BoostUnits" (default: the increase
    // units).
    bool build(qvzorb::QVDictionary* tool) override;
    // Adds the increase units.
    void increaseCount() override;
    // Raises the count to the boost units.
    bool boostCount(const std::string& location) override;
    bool consume() override;
    int getIncreaseUnits() const override { return m_increaseUnits; }

private:
    int m_increaseUnits = 0;
    int m_boostUnits = -1;
};

class StockTool : public Tool {
public:
    using Tool::Tool;
    ~StockTool() override;

    void init() override;
    // Also "RefillTime" (integer) and "Stock" (string), both required.
    bool build(qvzorb::QVDictionary* tool) override;
    // Never changed by purchases or boosts.
    void increaseCount() override {}
    bool boostCount(const std::string&) override { return false; }
    bool consume() override;
    int getRefillTime() const override { return m_refillTime; }
    std::string getStockId() const override { return m_stockId; }
    // Back to the count score's initial value.
    void restock() override;

private:
    int m_refillTime = -1;
    std::string m_stockId;
};
