#pragma once

#include "CodePage.h"

#include <string_view>

namespace yoriyori {

// Whether Windows takes the file that path names for a device rather than a file: its
// last part, up to the first dot (or a stream's colon) and without the spaces before
// it, is CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9 in any case, as in con.html,
// Nul, lpt9.x.html or "aux .html". Writing there would reach the device.
bool namesADevice(const CodePage& cp, std::string_view path);

} // namespace yoriyori
