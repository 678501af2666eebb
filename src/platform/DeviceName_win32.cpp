#include "DeviceName_win32.h"

#include "AnsiString.h"

namespace yoriyori {

namespace {

bool isDeviceBase(std::string_view base)
{
    for (std::string_view device : {"con", "prn", "aux", "nul"})
        if (ansi::equalsIgnoringAsciiCase(base, device)) return true;
    if (base.size() != 4 || base[3] < '1' || base[3] > '9') return false;
    const std::string_view stem = base.substr(0, 3);
    return ansi::equalsIgnoringAsciiCase(stem, "com") || ansi::equalsIgnoringAsciiCase(stem, "lpt");
}

} // namespace

bool namesADevice(const CodePage& cp, std::string_view path)
{
    // The last part: after the last separator, else after a drive's colon ("C:nul").
    const std::size_t separator = ansi::lastDelimiter(cp, path, "\\/");
    std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    if (separator == std::string_view::npos && name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
    // Dots, colons and spaces are single bytes that no double-byte character ends in.
    std::string_view base = name.substr(0, name.find_first_of(".:"));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    return isDeviceBase(base);
}

} // namespace yoriyori
