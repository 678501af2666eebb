#include "titles/TitleBound.h"

namespace yoriyori {

namespace {

// A character of the charsets a page can declare is at most four bytes long.
constexpr std::size_t kLongestCharacter = 4;

template <typename IsValid>
std::optional<std::string_view> validWithin(std::string_view title, IsValid isValid)
{
    if (title.size() <= kTitleBytes) return isValid(title) ? std::optional(title) : std::nullopt;
    for (std::size_t cut = kTitleBytes; cut + kLongestCharacter > kTitleBytes; --cut)
        if (isValid(title.substr(0, cut))) return title.substr(0, cut);
    return std::nullopt;
}

} // namespace

std::string_view boundedTitle(std::string_view title, const CodePage& cp)
{
    if (title.size() <= kTitleBytes) return title;
    std::size_t end = 0; // a boundary within the bound, and so within the title
    for (;;) {
        const std::size_t n = cp.charLength(title, end);
        if (end + n > kTitleBytes) return title.substr(0, end);
        end += n;
    }
}

std::optional<std::string_view> boundedValidTitle(std::string_view title, Charset charset)
{
    return validWithin(title, [charset](std::string_view text) { return isValidText(charset, text); });
}

std::optional<std::string_view> boundedValidTitle(std::string_view title, const CodePage& cp)
{
    return validWithin(title, [&cp](std::string_view text) { return isValidText(cp, text); });
}

} // namespace yoriyori
