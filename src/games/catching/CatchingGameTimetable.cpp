// The shot timetable of a catching level: delays between shots with a
// random rhythm, laid over alternating firing and quiet periods.
#include "framework/helpers/NodeHelpers.h"
#include "games/catching/CatchingGameModel.h"
#include "games/catching/CatchingGameViewController.h"

namespace CatchingGameV2 {

// Order matters: the scaling needs both the sum of the raw delays and the total firing time, and
// the quiet gaps go in last because they are matched against the scaled delays.
void CatchingGameViewController::initShootingTimes() {
    const int sum = initializeRandomShootingTimes();
    float activityTotal = 0;
    std::vector<std::pair<float, float>> periods;
    createActivityQuietTimes(activityTotal, periods);
    normalizeShootingTimes(sum, activityTotal);
    spaceShootingTimesToLevelTime(periods);
}

int CatchingGameViewController::initializeRandomShootingTimes() {
    m_shootingTimes.clear();
    const int variance = CatchingGameModel::sharedModel()->getShootingVariance();
    int sum = 0;
    // The bound is inclusive, so the list gets one delay more than there are shots: 3 balls and 2
    // bombs make 6 delays.
    for (int i = 0; i <= m_ballsToShoot + m_bombsToShoot; ++i) {
        // Only the ratio between delays matters, as the scaling later cancels the 1000. A variance
        // of 20 draws from 1000 to 1200, so the longest delay is at most 1.2 times the shortest; 0
        // gives an even rhythm.
        const float raw = static_cast<float>(getRandomIntInRange(1000, 1000 + 10 * variance));
        m_shootingTimes.push_back(raw);
        sum = static_cast<int>(static_cast<float>(sum) + raw);
    }
    return sum;
}

void CatchingGameViewController::createActivityQuietTimes(float& activityTotal,
                                                          std::vector<std::pair<float, float>>& periods) {
    const CatchingGameModel* model = CatchingGameModel::sharedModel();
    const float minActivity = model->getMinActivityLength();
    const float maxActivity = model->getMaxActivityLength();
    const float minQuiet = model->getMinQuietLength();
    const float maxQuiet = model->getMaxQuietLength();
    const double levelTime = model->getLevelTime();
    // Bounds that are all 0 would never fill the level: one firing period
    // as long as the level.
    if (minActivity == 0 && maxActivity == 0 && minQuiet == 0 && maxQuiet == 0) {
        activityTotal += static_cast<float>(levelTime);
        periods.emplace_back(static_cast<float>(levelTime), 0.0f);
        return;
    }
    double elapsed = 0;
    // Periods are drawn until less than about half a second of the level is uncovered; the last
    // one is not trimmed and may run past the level's end.
    while (elapsed < levelTime - 0.5) {
        const float a = getRandomFloatInRange(minActivity, maxActivity);
        const float q = getRandomFloatInRange(minQuiet, maxQuiet);
        activityTotal += a;
        periods.emplace_back(a, q);
        elapsed += static_cast<double>(a) + q;
    }
}

void CatchingGameViewController::normalizeShootingTimes(int sum, float activityTotal) {
    if (sum == 0) return;
    // Afterwards the delays add up to the firing time alone: 1000, 1500 and 2500 with 20 seconds
    // of activity become 4, 6 and 10.
    for (float& delay : m_shootingTimes) delay = delay / static_cast<float>(sum) * activityTotal;
}

void CatchingGameViewController::spaceShootingTimesToLevelTime(std::vector<std::pair<float, float>>& periods) {
    float s = 0;
    std::size_t next = 0;
    for (float& delay : m_shootingTimes) {
        // s is the firing time used in the current period, without quiet time. With periods (5, 2)
        // and (5, 3), delays 4, 4, 2 become 4, 6, 2: the second reaches 8, passes 5, takes the 2
        // quiet seconds and carries 3 over. One delay crosses at most one period.
        s += delay;
        // Past the last period a delay keeps its value.
        if (next < periods.size() && s > periods[next].first) {
            s -= periods[next].first;
            delay += periods[next].second;
            ++next;
        }
    }
    periods.erase(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(next));
}

} // namespace CatchingGameV2
