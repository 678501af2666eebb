#pragma once

#include "CodePage.h"
#include "titles/PageHead.h"

#include <string>
#include <string_view>

namespace yoriyori {

// The bytes of a title found in head's text, as a page in code page cp holds them. A
// title in the charset its page declares is converted from it, unless that is cp
// itself; a character cp cannot hold becomes a decimal character reference. A title
// whose page declares nothing is taken as ISO-2022-JP when it holds that encoding's
// escapes; else as UTF-8 when its bytes are UTF-8; else as it is when they are valid in
// cp; else as the charset that the system finds likely, given the page's head. A title
// longer than kTitleBytes is cut there, at a boundary of the characters of its charset.
std::string titleInCodePage(std::string_view title, const PageHead& head, const CodePage& cp);

} // namespace yoriyori
