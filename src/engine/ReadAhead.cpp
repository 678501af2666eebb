#include "ReadAhead.h"

#include "GroupMarker.h"
#include "ListingReadAhead.h"
#include "PageHead.h"
#include "TitleEligibility.h"
#include "TitleHeadReadAhead.h"

namespace yoriyori {

ReadAhead::ReadAhead(EngineEnvironment& environment, const TStringList& fileList)
    : environment_(environment),
      ownLister_(environment.lister),
      ownReadFile_(environment.readFile),
      pool_(environment.readAheadWorkers)
{
    if (pool_.maxThreads() == 0) return;
    listings_ = std::make_shared<ListingReadAhead>(ownLister_, separatorOf(environment.pathStyle), pool_, kListingsAhead);

    const CodePage& cp = environment.codePage;
    const PathStyle style = environment.pathStyle;
    heads_ = std::make_unique<TitleHeadReadAhead>(
        ownReadFile_, fileList,
        [&cp, style](const std::string& line) { return line != kGroupMarker && isEligibleForTitle(cp, style, line); },
        // A worker stops reading where the title reader's own watcher would.
        [&cp] {
            auto head = std::make_shared<PageHead>(cp);
            return EnoughRead([head](std::string_view soFar) { return head->enoughOf(soFar); });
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
