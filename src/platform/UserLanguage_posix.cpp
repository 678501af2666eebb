/*
 * Picks Japanese or English from the locale for messages.
 */
#include "UserLanguage.h"

#include "UserLocale.h"

namespace yoriyori {

UserLanguage userLanguage()
{
    const std::string id = icuLocaleIdOf(userLocaleName(LocaleCategory::Messages));
    // The underscore keeps out longer codes such as "jam".
    const bool japanese = id == "ja" || id.rfind("ja_", 0) == 0;
    return japanese ? UserLanguage::Japanese : UserLanguage::English;
}

} // namespace yoriyori
