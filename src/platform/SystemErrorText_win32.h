#pragma once

#include "CodePage.h"

#include <windows.h>

#include <string>

namespace yoriyori {

// The system's own message for a Win32 error code, in the user's UI language, as bytes of
// cp (the active code page unless told) without the trailing line break; "error N" when
// the system has no message for it.
std::string systemErrorText(DWORD error, const CodePage& cp = CodePage::active());

} // namespace yoriyori
