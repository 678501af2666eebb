#pragma once

#include "CodePage.h"

#include <string>
#include <string_view>

namespace yoriyori {

// A name or a path, or a reason that holds one, in cp's bytes as a message shows it:
// each control character escaped, so that none can act on the terminal or the message
// box (move the cursor, clear the screen, retitle the window, hide the rest of a line).
// C0 controls are "\a", "\b", "\t", "\n", "\v", "\f", "\r", "\e" or "\xHH", DEL is
// "\x7f", and a C1 control "\x80" to "\x9f": a character U+0080 to U+009F where cp says
// a character is one (UTF-8's two bytes "\xC2\x85", never a lone byte; in code page 932
// the bytes 0x81 to 0x9F lead two-byte characters). Backslashes stay as they are, so
// that a Windows path reads as itself. Everything else is copied.
std::string messageText(const CodePage& cp, std::string_view bytes);

} // namespace yoriyori
