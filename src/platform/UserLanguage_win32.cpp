/*
 * Picks Japanese when the UI language's primary part is Japanese, whatever its region.
 */
#include "UserLanguage.h"

#include <windows.h>

namespace yoriyori {

UserLanguage userLanguage()
{
    const bool japanese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
    return japanese ? UserLanguage::Japanese : UserLanguage::English;
}

} // namespace yoriyori
