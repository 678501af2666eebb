#include "UserLocale.h"

#include <clocale>

namespace yoriyori {

std::string userLocaleId(LocaleCategory category) { return icuLocaleIdOf(userLocaleName(category)); }

void adoptUserLocale()
{
    // Setting them all fails as a whole when one is missing, and then changes none.
    if (std::setlocale(LC_ALL, "")) return;
    for (const int category : {LC_CTYPE, LC_COLLATE, LC_TIME, LC_MESSAGES, LC_NUMERIC, LC_MONETARY})
        std::setlocale(category, "");
}

} // namespace yoriyori
