#include "DispatchPacing.h"

#include "CoarseClock.h"

#include <algorithm>

namespace yoriyori {

namespace {

constexpr qint64 kShortestPauseNs = 5'000'000;
constexpr qint64 kLongestPauseNs = 100'000'000;
constexpr qint64 kPausePerDispatch = 9;

} // namespace

bool DispatchPacing::due() const { return dueAtNs_ == 0 || coarseClockNs() >= dueAtNs_; }

void DispatchPacing::dispatched(qint64 tookNs)
{
    dueAtNs_ = coarseClockNs() + std::clamp(kPausePerDispatch * tookNs, kShortestPauseNs, kLongestPauseNs);
}

} // namespace yoriyori
