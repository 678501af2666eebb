#include "DispatchPacing.h"

#include <algorithm>

namespace yoriyori {

namespace {

constexpr qint64 kShortestPauseNs = 5'000'000;
constexpr qint64 kLongestPauseNs = 100'000'000;
constexpr qint64 kPausePerDispatch = 9;

} // namespace

bool DispatchPacing::due() const { return dueAtNs_ == 0 || now_() >= dueAtNs_; }

void DispatchPacing::dispatched(qint64 tookNs)
{
    dueAtNs_ = now_() + std::clamp(kPausePerDispatch * tookNs, kShortestPauseNs, kLongestPauseNs);
}

} // namespace yoriyori
