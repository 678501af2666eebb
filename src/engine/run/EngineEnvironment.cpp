#include "EngineEnvironment.h"
#include "DirectoryLister.h"

#include "FileAccess.h"
#include "HeapGrowth.h"
#include "LocaleCharset.h"
#include "LocaleDateTime.h"
#include "UsableCores.h"
#include "UserLocale.h"

#include <algorithm>

namespace yoriyori {

namespace {

// Enough to keep storage that serves many requests at once busy; more only adds
// threads that wait on the same locks.
constexpr unsigned kMostReadAheadWorkers = 8;

} // namespace

unsigned readAheadWorkersForThisMachine()
{
    const unsigned cores = usableCores();
    return cores <= 1 ? 0 : std::min(cores - 1, kMostReadAheadWorkers);
}

EngineEnvironment EngineEnvironment::native()
{
    growHeapsInLargeSteps();
    EngineEnvironment environment {
        CodePage::active(),
        nativePathStyle(),
        std::make_shared<NativeDirectoryLister>(),
        WordSortCollator::user(),
        [] { return localeDateTimeText(LocalDateTime::now(), userLocaleId(LocaleCategory::Time)); },
        readRegularFile,
    };
    environment.legacyCharset = legacyCharsetOfLocale(userLocaleId(LocaleCategory::Ctype));
    return environment;
}

} // namespace yoriyori
