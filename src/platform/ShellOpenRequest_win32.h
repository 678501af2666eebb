#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <string>

namespace yoriyori {

// The shell's "open" request for one name, built afresh each time: the record zeroed,
// then only its size, the verb, the file and parameter buffers and the show state
// set. No flags: the started program's handle is not asked for and the shell's own
// error reporting stays on. The record points into the request's own buffers, so a
// request is neither copied nor moved. The request is the wide one, so that a name
// with characters outside the code page reaches the shell whole.
struct ShellOpenRequest {
    static constexpr std::size_t kBufferSize = 256;

    // name, as wide characters, must be shorter than kBufferSize.
    explicit ShellOpenRequest(const std::wstring& name);
    ShellOpenRequest(const ShellOpenRequest&) = delete;
    ShellOpenRequest& operator=(const ShellOpenRequest&) = delete;

    wchar_t file[kBufferSize] = {};
    wchar_t parameters[kBufferSize] = {};
    SHELLEXECUTEINFOW record;
};

} // namespace yoriyori
