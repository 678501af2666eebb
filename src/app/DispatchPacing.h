#pragma once

#include <QElapsedTimer>

namespace yoriyori {

// When the window lets its events be handled during a run. The run's pumps come after
// every entry, file and link; a dispatch is due 5 ms after the last one at the soonest,
// so that a walk over a million entries does not spend its time asking an empty queue,
// and later when dispatching took long (laying out a list of many names), so that the
// window's answers take about a tenth of the run at most, and 100 ms after it at the
// latest. A person cannot tell.
class DispatchPacing {
public:
    // A run starts: its first dispatch is due at once.
    void restart() { sinceDispatch_.invalidate(); }
    bool due() const { return !sinceDispatch_.isValid() || sinceDispatch_.nsecsElapsed() >= pauseNs_; }
    // A dispatch has just ended, having taken tookNs.
    void dispatched(qint64 tookNs);

private:
    QElapsedTimer sinceDispatch_;
    qint64 pauseNs_ = 0;
};

} // namespace yoriyori
