/*
 * Converts text through the C library's iconv, with a descriptor opened and closed within each
 * call. An unknown charset pair, refused input or a full output buffer all end in an empty
 * optional.
 */
#include "SystemConverters.h"

#include <iconv.h>

namespace yoriyori::test {

bool systemConvertsIso2022Jp() { return true; }

bool hasIconv() { return true; }

std::optional<std::string> iconvConverted(const char* from, const char* to, std::string_view text)
{
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in(text);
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
    // outLeft counts the unused bytes: with 28 allocated and 20 left, the 8 written remain.
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace yoriyori::test
