#include "ReadAhead.h"

#include "GroupMarker.h"
#include "ListingReadAhead.h"
#include "TitleEligibility.h"
#include "TitleReadAhead.h"

namespace yoriyori {

ReadAhead::ReadAhead(EngineEnvironment& environment, const TStringList& fileList)
    : environment_(environment), ownLister_(environment.lister), pool_(environment.readAheadWorkers)
{
    if (pool_.maxThreads() == 0) return;
    listings_ = std::make_shared<ListingReadAhead>(ownLister_, separatorOf(environment.pathStyle), pool_, kListingsAhead);

    const CodePage& cp = environment.codePage;
    const PathStyle style = environment.pathStyle;
    titles_ = std::make_unique<TitleReadAhead>(
        environment.readFile, cp, fileList,
        [&cp, style](const std::string& line) { return line != kGroupMarker && isEligibleForTitle(cp, style, line); },
        pool_, kTitlesAhead);

    environment.lister = listings_;
}

ReadAhead::~ReadAhead()
{
    pool_.stop();
    environment_.lister = ownLister_;
}

} // namespace yoriyori
