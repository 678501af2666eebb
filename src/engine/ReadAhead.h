#pragma once

#include "EngineEnvironment.h"
#include "TStringList.h"
#include "WorkerPool.h"

#include <memory>

namespace yoriyori {

class ListingReadAhead;
class TitleReadAhead;

// For its lifetime, what a run will ask of the file system is fetched before the run
// asks for it, on a small pool of workers: the environment's lister gives the listings
// of a walk in the walk's pre-order, and titles() the titles of the files of fileList in
// page order once a first title is asked for. Everything the run reads, shows and
// writes is as without it; only the waiting changes. Destruction stops and joins the
// workers, also when the run is left by an exception, and gives the environment back
// its own lister. The environment's readAheadWorkers tells how many workers; with none
// the environment stays as it is and titles() is null.
class ReadAhead {
public:
    ReadAhead(EngineEnvironment& environment, const TStringList& fileList);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    TitleReadAhead* titles() const { return titles_.get(); }

    // The most listings, and the most titles, fetched and not yet asked for: far
    // enough ahead that the workers rarely wait for the run, and a fixed bound on memory.
    static constexpr std::size_t kListingsAhead = 4096;
    static constexpr std::size_t kTitlesAhead = 256;

private:
    EngineEnvironment& environment_;
    const std::shared_ptr<DirectoryLister> ownLister_;
    WorkerPool pool_;
    std::shared_ptr<ListingReadAhead> listings_;
    std::unique_ptr<TitleReadAhead> titles_;
};

} // namespace yoriyori
