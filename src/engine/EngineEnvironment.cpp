/*
 * Gathers the system's own code page, path style, folder lister and collation into one
 * environment; the date text is made when asked for, not here.
 */
#include "EngineEnvironment.h"

#include "FileAccess.h"
#include "LocaleDateTime.h"
#include "UserLocale.h"

namespace yoriyori {

EngineEnvironment EngineEnvironment::native()
{
    return EngineEnvironment {
        CodePage::active(),
        nativePathStyle(),
        std::make_shared<NativeDirectoryLister>(),
        WordSortCollator::user(),
        [] { return localeDateTimeText(LocalDateTime::now(), userLocaleId(LocaleCategory::Time)); },
        readRegularFile,
    };
}

} // namespace yoriyori
