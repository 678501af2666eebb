#pragma once

#include <windows.h>

#include <string>

namespace yoriyori::test {

// What the system itself says for an error, in the user's language, without the line
// break it ends in: the text the tool's messages are checked against.
std::wstring systemMessageFor(DWORD error);
// The same as bytes of the active code page, as the tool's reasons give it.
std::string systemMessageBytesFor(DWORD error);

} // namespace yoriyori::test
