/*
 * Picks a legacy charset from the language at the front of an ICU locale id. The part before the
 * first underscore is looked up in a table, except for Chinese, whose charset depends on what
 * follows. Matching is exact and case-sensitive, so "ja_JP" gives Shift_JIS while "ja-JP" gives
 * nothing.
 */
#include "LocaleCharset.h"

#include <array>
#include <utility>

namespace yoriyori {

namespace {

using LanguageCharset = std::pair<std::string_view, Charset>;

// Languages by their ISO 639 code, grouped by the ANSI code page Windows gives them.
// clang-format off
constexpr std::array kLanguageCharsets {
    LanguageCharset {"ja", Charset::ShiftJis},
    LanguageCharset {"ko", Charset::EucKr},
    LanguageCharset {"th", Charset::Windows874},
    LanguageCharset {"cs", Charset::Windows1250}, LanguageCharset {"hr", Charset::Windows1250},
    LanguageCharset {"hu", Charset::Windows1250}, LanguageCharset {"pl", Charset::Windows1250},
    LanguageCharset {"ro", Charset::Windows1250}, LanguageCharset {"sk", Charset::Windows1250},
    LanguageCharset {"sl", Charset::Windows1250}, LanguageCharset {"sq", Charset::Windows1250},
    LanguageCharset {"be", Charset::Windows1251}, LanguageCharset {"bg", Charset::Windows1251},
    LanguageCharset {"kk", Charset::Windows1251}, LanguageCharset {"mk", Charset::Windows1251},
    LanguageCharset {"ru", Charset::Windows1251}, LanguageCharset {"sr", Charset::Windows1251},
    LanguageCharset {"uk", Charset::Windows1251},
    LanguageCharset {"el", Charset::Windows1253},
    LanguageCharset {"az", Charset::Windows1254}, LanguageCharset {"tr", Charset::Windows1254},
    LanguageCharset {"he", Charset::Windows1255}, LanguageCharset {"iw", Charset::Windows1255},
    LanguageCharset {"ar", Charset::Windows1256}, LanguageCharset {"fa", Charset::Windows1256},
    LanguageCharset {"ur", Charset::Windows1256},
    LanguageCharset {"et", Charset::Windows1257}, LanguageCharset {"lt", Charset::Windows1257},
    LanguageCharset {"lv", Charset::Windows1257},
    LanguageCharset {"vi", Charset::Windows1258},
};
// clang-format on

// Chinese is written in two scripts, with a code page each; the region says which.
Charset chineseCharset(std::string_view rest)
{
    // The rest is compared from its start, underscore included: "_TW" and "_Hant_HK" match, while
    // "_Hans_HK" does not, because its script stands before the region.
    for (std::string_view traditional : {"_TW", "_HK", "_MO", "_Hant"})
        if (rest.substr(0, traditional.size()) == traditional) return Charset::Big5;
    // Plain "zh", with an empty rest, ends here too.
    return Charset::Gbk;
}

} // namespace

std::optional<Charset> legacyCharsetOfLocale(std::string_view icuLocaleId)
{
    // Without an underscore find gives npos, and substr then takes the whole id.
    const std::string_view language = icuLocaleId.substr(0, icuLocaleId.find('_'));
    if (language == "zh") return chineseCharset(icuLocaleId.substr(language.size()));
    for (const auto& [code, charset] : kLanguageCharsets)
        if (language == code) return charset;
    // A language outside the table, such as "en", and the empty id give no charset, so the caller
    // must be ready for none.
    return std::nullopt;
}

} // namespace yoriyori
