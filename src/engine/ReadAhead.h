#pragma once

#include "EngineEnvironment.h"
#include "TStringList.h"
#include "WorkerPool.h"

#include <memory>

namespace yoriyori {

class TitleReadAhead;

// For its lifetime, the titles a run's page will ask for are found before it asks, on a
// small pool of workers: titles() gives the titles of the files of fileList in page
// order once a first title is asked for. Everything the run reads, shows and writes is
// as without it; only the waiting changes. Destruction stops and joins the workers,
// also when the run is left by an exception. The environment's readAheadWorkers tells
// how many workers; with none titles() is null.
class ReadAhead {
public:
    ReadAhead(const EngineEnvironment& environment, const TStringList& fileList);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    TitleReadAhead* titles() const { return titles_.get(); }

    // The most titles fetched and not yet asked for: far enough ahead that the workers
    // rarely wait for the run, and a fixed bound on memory.
    static constexpr std::size_t kTitlesAhead = 256;

private:
    WorkerPool pool_;
    std::unique_ptr<TitleReadAhead> titles_;
};

} // namespace yoriyori
