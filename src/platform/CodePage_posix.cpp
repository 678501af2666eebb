#include "CodePage.h"

#include "UserLocale.h"

#include <langinfo.h>

namespace yoriyori {

CodePage CodePage::active()
{
    // Without setlocale() (or with a locale the C library lacks) the C library reports
    // ASCII; the code set named in the environment then tells the user's choice.
    const CodePage fromLibrary = fromCodeSetName(nl_langinfo(CODESET));
    if (fromLibrary.kind() != Kind::Utf8) return fromLibrary;
    const std::string name = userLocaleName(LocaleCategory::Ctype);
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return fromLibrary;
    return fromCodeSetName(name.substr(dot + 1, name.find('@', dot) - dot - 1));
}

} // namespace yoriyori
