// The pet's coin balance: the value of the score "Currency", clamped by the
// score's bounds and persisted with every change.
#pragma once

namespace NQS {
class ScoreInterface;
}

class Currency {
public:
    explicit Currency(NQS::ScoreInterface& score) : m_score(score) {}

    // Negative to spend.
    void increaseValue(int amount);
    int getValue() const;

private:
    NQS::ScoreInterface& m_score;
};
