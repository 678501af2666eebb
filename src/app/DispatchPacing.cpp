#include "DispatchPacing.h"

#include <algorithm>

namespace yoriyori {

namespace {

constexpr qint64 kShortestPauseNs = 5'000'000;
constexpr qint64 kLongestPauseNs = 100'000'000;
constexpr qint64 kPausePerDispatch = 9;

} // namespace

void DispatchPacing::dispatched(qint64 tookNs)
{
    pauseNs_ = std::clamp(kPausePerDispatch * tookNs, kShortestPauseNs, kLongestPauseNs);
    sinceDispatch_.start();
}

} // namespace yoriyori
