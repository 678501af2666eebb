/*
 * Answers what character conversion the system offers and converts text through iconv where there
 * is one. On Windows the ISO-2022-JP answer comes from the installed code pages and conversion
 * yields nothing; elsewhere both answers are fixed and each conversion opens and closes its own
 * descriptor.
 */
#include "SystemConverters.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace yoriyori::test {

bool systemConvertsIso2022Jp()
{
#ifdef _WIN32
    return IsValidCodePage(50221) != 0 || IsValidCodePage(20932) != 0;
#else
    return true;
#endif
}

bool hasIconv()
{
#ifdef _WIN32
    return false;
#else
    return true;
#endif
}

std::optional<std::string> iconvConverted([[maybe_unused]] const char* from, [[maybe_unused]] const char* to,
                                          [[maybe_unused]] std::string_view text)
{
#ifdef _WIN32
    return std::nullopt;
#else
    // iconv_open takes the target charset first, the reverse of this function's parameters.
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(text);
    // Three input bytes get 28 bytes of room; output that needs more makes iconv fail, so the
    // result is nothing, not a cut text.
    std::string out(4 * text.size() + 16, '\0');
    char* inAt = in.data();
    std::size_t inLeft = in.size();
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    // The second call ends the text in the initial shift state.
    const bool done = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1) &&
                      iconv(converter, nullptr, nullptr, &outAt, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!done) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
#endif
}

} // namespace yoriyori::test
