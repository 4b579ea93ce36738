// The reward for coming back on consecutive calendar days. The streak lives
// in the "DailyBonus" score: 1 on the first counted day, one more for each
// next calendar day (local time), back to 1 after a missed day, never beyond
// the last configured bonus. Called on the GL thread only.
#pragma once

#include <vector>

namespace NQS {
class Clock;
class ScoreInterface;
} // namespace NQS

namespace qvzorb {
class QVDictionary;
}

class DailyBonus {
public:
    // clock must outlive the bonus; only its local time is read.
    explicit DailyBonus(NQS::Clock& clock);

    // Forgets the bonus list; called before each build.
    void init();
    // "Bonuses": the bonus of streak day 0, 1, 2... (day 0 is the answer for
    // a date already counted). Missing or not an array: false without an
    // alert; fewer than two bonuses (no day 1 to count): alerted, false.
    // Bounds the score to 0 .. number of bonuses - 1. score must outlive the
    // bonus.
    bool build(qvzorb::QVDictionary* section, NQS::ScoreInterface& score);

    // Counts today: the streak day, or 0 when today was already counted.
    int calculateDay();
    // The streak day counted last, without counting.
    int getDay() const;
    // The bonus of that streak day; the last bonus beyond the list (0 when
    // not built).
    int getBonusForDay(unsigned int day) const;

private:
    std::vector<int> m_bonuses;
    NQS::ScoreInterface* m_score = nullptr; // set by a successful build
    NQS::Clock& m_clock;
};
