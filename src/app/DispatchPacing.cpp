/*
 * Spaces out dispatches: each one, once ended, sets the earliest time for the next.
 */
#include "DispatchPacing.h"

#include <algorithm>

namespace yoriyori {

namespace {

constexpr std::int64_t kShortestPauseNs = 5'000'000;
constexpr std::int64_t kLongestPauseNs = 100'000'000;
constexpr std::int64_t kPausePerDispatch = 9;

} // namespace

bool DispatchPacing::due() const { return dueAtNs_ == 0 || now_() >= dueAtNs_; }

void DispatchPacing::dispatched(std::int64_t tookNs)
{
    // The pause is 9 times tookNs within its bounds: 2 ms gives 18 ms, 20 ms gives 100.
    dueAtNs_ = now_() + std::clamp(kPausePerDispatch * tookNs, kShortestPauseNs, kLongestPauseNs);
}

} // namespace yoriyori
