#pragma once

#include <vector>

namespace NQS {

// resultsCount distinct numbers of [rangeStart, rangeEnd], drawn with lrand48()
// (the process-wide generator; not seeded here), in the order drawn.
// NQS::qv_assert when resultsCount <= 0, rangeStart > rangeEnd or more numbers
// are asked for than the range holds.
std::vector<int> GetUniqueNumbersInRange(int rangeStart, int rangeEnd, int resultsCount);

} // namespace NQS
