#include "SystemConverters.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace yoriyori::test {

bool systemConvertsIso2022Jp()
{
#ifdef _WIN32
    return IsValidCodePage(50221) != 0;
#else
    return true;
#endif
}

} // namespace yoriyori::test
