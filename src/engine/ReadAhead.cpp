#include "ReadAhead.h"

#include "GroupMarker.h"
#include "ListingReadAhead.h"
#include "TitleEligibility.h"
#include "TitleHeadReadAhead.h"
#include "TitleReader.h"

#include <algorithm>
#include <thread>

namespace yoriyori {

namespace {

// Enough to keep storage that serves many requests at once busy; more only adds
// threads that wait on the same locks.
constexpr unsigned kMostWorkers = 8;

} // namespace

unsigned ReadAhead::workersForThisMachine()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min(cores - 1, kMostWorkers);
}

ReadAhead::ReadAhead(EngineEnvironment& environment, const TStringList& fileList, unsigned workers)
    : environment_(environment), ownLister_(environment.lister), ownReadFile_(environment.readFile), pool_(workers)
{
    if (workers == 0) return;
    listings_ = std::make_shared<ListingReadAhead>(ownLister_, separatorOf(environment.pathStyle), pool_, kListingsAhead);

    const CodePage& cp = environment.codePage;
    const PathStyle style = environment.pathStyle;
    heads_ = std::make_unique<TitleHeadReadAhead>(
        ownReadFile_, fileList,
        [&cp, style](const std::string& line) { return line != kGroupMarker && isEligibleForTitle(cp, style, line); },
        [&cp] {
            auto decision = std::make_shared<TitleDecision>(cp);
            return EnoughRead([decision](std::string_view soFar) { return decision->decidedBy(soFar); });
        },
        pool_, kHeadsAhead);

    environment.lister = listings_;
    environment.readFile = [heads = heads_.get()](const std::string& path, const EnoughRead& enough) {
        return heads->read(path, enough);
    };
}

ReadAhead::~ReadAhead()
{
    pool_.stop();
    environment_.lister = ownLister_;
    environment_.readFile = ownReadFile_;
}

} // namespace yoriyori
