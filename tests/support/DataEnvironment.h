#pragma once

#include "EngineEnvironment.h"

#include <memory>
#include <string>

namespace yoriyori::test {

// An environment for a tree given as data: UTF-8 names and POSIX paths, an English
// collation, a fixed date, the given listing and reading of titles, and workers.
inline EngineEnvironment dataEnvironment(std::shared_ptr<DirectoryLister> lister, ReadFile readFile, unsigned workers)
{
    EngineEnvironment env {CodePage::utf8(),
                           PathStyle::Posix,
                           std::move(lister),
                           WordSortCollator("en_US", CodePage::utf8()),
                           [] { return std::string("1999/03/31"); },
                           std::move(readFile)};
    env.readAheadWorkers = workers;
    return env;
}

} // namespace yoriyori::test
