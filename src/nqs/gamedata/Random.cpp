/*
 * Draws distinct numbers by rejection: an offset into the range is drawn, thrown away if already
 * marked as taken, and otherwise marked and shifted by rangeStart into the result.
 */
#include "nqs/gamedata/Random.h"

#include "core/log/qvAssert.h"

#include <cstdlib>

namespace NQS {

std::vector<int> GetUniqueNumbersInRange(int rangeStart, int rangeEnd, int resultsCount) {
    NQS_ASSERT(resultsCount > 0);
    NQS_ASSERT(rangeStart <= rangeEnd);
    // Computed in 64 bits: the full int range would overflow the count.
    const long long n = static_cast<long long>(rangeEnd) - rangeStart + 1;
    if (!(resultsCount <= n)) NQS::qv_assert(__FILE__, __LINE__, "resultsCount <= (rangeEnd - rangeStart + 1)");

    std::vector<bool> taken(static_cast<size_t>(n), false);
    std::vector<int> result;
    result.reserve(static_cast<size_t>(resultsCount));
    while (static_cast<int>(result.size()) < resultsCount) {
        // For the range 5 to 7, n is 3, k lies between 0 and 2, and k = 1 gives 6.
        const long long k = lrand48() % n;
        if (taken[static_cast<size_t>(k)]) continue;
        taken[static_cast<size_t>(k)] = true;
        result.push_back(static_cast<int>(rangeStart + k));
    }
    return result;
}

} // namespace NQS
