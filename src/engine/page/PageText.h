#pragma once

#include "CodePage.h"
#include "PathStyle.h"

#include <string>
#include <string_view>

namespace yoriyori {

// Names, paths and titles come from the file system and from files the tool did not
// write; these make them safe to stand in the page without changing what they say.
namespace page_text {

// The tool's own words on the page (its heading, the date line, "なし"), written in UTF-8,
// in the bytes of cp: a character cp cannot hold becomes its reference ("&#12501;"), so
// a page in a code page without Japanese still shows them.
std::string ownWords(const CodePage& cp, std::string_view utf8);

// Each appends to out: the page writer builds every line in one buffer.

// "&", "<", ">" and double quotes as entities: for names, paths and attribute values.
// A control character shows as its picture: a C0 control as U+2400 to U+241F, DEL as
// U+2421 ("\x1B" is "␛"), in a page of another code page than UTF-8 as its reference
// ("&#9243;"); a C1 control of a UTF-8 page as U+FFFD. A Windows name's escape of a character outside the code page
// (ForeignChar.h) becomes that character's reference ("&#49436;"), which a browser shows whatever the page's code page.
void appendEscaped(std::string& out, const CodePage& cp, std::string_view text, PathStyle style = PathStyle::Posix);
std::string escaped(const CodePage& cp, std::string_view text, PathStyle style = PathStyle::Posix);

// A title is already HTML text: only "<" and ">" become entities, so it cannot add
// markup or script to the page, while its own entities and quotes stay as they are.
// Its control characters show as a name's do, but for a tab, which HTML shows as a blank.
void appendEscapedTitle(std::string& out, const CodePage& cp, std::string_view title);

// The link address of a file: "file:///" + the path on Windows (its backslashes turn
// into slashes with the rest of the line), "file://" + the absolute path on POSIX.
// "%", "#", "?" and control characters (C1 ones of a UTF-8 page too) are
// percent-encoded, and on POSIX also the backslash and bytes that are no character of
// the code page, so the link opens exactly that file. On Windows the escape of a character outside the code page
// becomes the character's UTF-8 bytes, percent-encoded: a browser turns a file: URL into a path by reading its
// percent-encoded bytes as UTF-8. The result is escaped for use inside a double-quoted attribute.
void appendHref(std::string& out, const CodePage& cp, PathStyle style, std::string_view path);
// The rest of a link address that appendHref began with a path's first part (a folder
// with its separator, say): the next whole characters of the path, escaped alike.
void appendHrefPart(std::string& out, const CodePage& cp, PathStyle style, std::string_view part);

// Whether a file name stands in its link line as it is, in the link and in the text:
// ASCII without a byte that either escapes and without a separator of the path style
// (nameDelimitersOf). Most names are, and then need no pass of their own.
bool isPlainName(PathStyle style, std::string_view name);

// On Windows every backslash of a link line, in the path, the title and the name
// alike, becomes a slash (POSIX paths already use slashes): those of text from from on,
// character by character, so a trail byte 0x5C stays.
void slashesFromBackslashes(const CodePage& cp, std::string& text, std::size_t from);

} // namespace page_text
} // namespace yoriyori
