/*
 * Sets up the title queue over the worker pool, leaving titles_ null when the pool has no threads.
 */
#include "ReadAhead.h"

#include "GroupMarker.h"
#include "TitleEligibility.h"
#include "TitleReadAhead.h"

namespace yoriyori {

ReadAhead::ReadAhead(const EngineEnvironment& environment, const TStringList& fileList)
    : pool_(environment.readAheadWorkers)
{
    if (pool_.maxThreads() == 0) return;
    const CodePage& cp = environment.codePage;
    const PathStyle style = environment.pathStyle;
    titles_ = std::make_unique<TitleReadAhead>(
        environment.readFile, cp, fileList,
        [&cp, style](const std::string& line) { return line != kGroupMarker && isEligibleForTitle(cp, style, line); },
        pool_, kTitlesAhead);
}

// Members go in reverse order, titles_ before pool_, so the workers must end here while their
// queue still exists.
ReadAhead::~ReadAhead() { pool_.stop(); }

} // namespace yoriyori
