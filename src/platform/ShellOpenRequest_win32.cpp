/*
 * Fills a request whose record points into its own buffers; their zero fill ends the copied name
 * and leaves the parameters empty.
 */
#include "ShellOpenRequest_win32.h"

#include <cwchar>

namespace yoriyori {

ShellOpenRequest::ShellOpenRequest(const std::wstring& name)
{
    std::wmemcpy(file, name.data(), name.size());
    ZeroMemory(&record, sizeof record);
    record.cbSize = sizeof record;
    record.lpVerb = L"open";
    record.lpFile = file;
    record.lpParameters = parameters;
    record.nShow = SW_SHOWDEFAULT;
}

} // namespace yoriyori
