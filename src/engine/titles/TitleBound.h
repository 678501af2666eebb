#pragma once

#include "CharsetConversion.h"
#include "CodePage.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace yoriyori {

// How long a title may be, in the bytes of its file. A page's title holds a line or
// two; one without its end tag would make the rest of its line the title, and a page of
// one long line would come whole into the link page.
inline constexpr std::size_t kTitleBytes = 4096;
// How far past its start tag a title is looked for, the lines it may be joined from
// counted without their line ends: the longest title and its end tag ("</TITLE>"). A
// file is read no further for its title, as if it ended there.
inline constexpr std::size_t kTitleReach = kTitleBytes + 8;

// A title found within the reach, cut to kTitleBytes when longer: at the last boundary
// of cp's characters (which the title's bytes are taken as) at or before the bound.
std::string_view boundedTitle(std::string_view title, const CodePage& cp);
// The same for a title in charset, whose boundaries are found by its valid text: the
// longest of the title's first kTitleBytes bytes and the three shorter cuts that is
// valid text of charset; nothing when none is (or the title, shorter, is not).
std::optional<std::string_view> boundedValidTitle(std::string_view title, Charset charset);
std::optional<std::string_view> boundedValidTitle(std::string_view title, const CodePage& cp);

} // namespace yoriyori
