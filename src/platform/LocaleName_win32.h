#pragma once

#include <string>

namespace yoriyori {

// For the Windows back ends only: the locale name that the Ex functions take ("ja-JP")
// for a locale id such as "ja_JP"; the empty id gives the invariant locale's name.
inline std::wstring windowsLocaleNameOf(const std::string& localeId)
{
    std::wstring name;
    for (char c : localeId) name += c == '_' ? L'-' : static_cast<wchar_t>(static_cast<unsigned char>(c));
    return name;
}

} // namespace yoriyori
