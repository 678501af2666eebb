#pragma once

#include "CodePage.h"
#include "TStringList.h"

#include <optional>
#include <string>

namespace yoriyori {

// The text of an HTML page's title element in text already split into lines, found the
// way the tool always has: the tags "<title>" and "<TITLE>" matched exactly, a title
// running over into at most the next two lines when at least three lines follow the
// start tag, "/TITLE>" closing an upper-case title when "</TITLE>" is missing. A title
// is looked for within kTitleReach bytes past its start tag (TitleBound.h;
// titleInCodePage cuts it to kTitleBytes), so that no page is read further than that
// for it. Nothing without a start tag.
std::optional<std::string> titleOfLines(const TStringList& lines, const CodePage& cp);

} // namespace yoriyori
