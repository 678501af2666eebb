#include "UserLocale.h"

namespace yoriyori {

std::string userLocaleId(LocaleCategory category) { return icuLocaleIdOf(userLocaleName(category)); }

} // namespace yoriyori
