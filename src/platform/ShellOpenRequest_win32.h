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
// request is neither copied nor moved.
struct ShellOpenRequest {
    static constexpr std::size_t kBufferSize = 256;

    // name must be shorter than kBufferSize.
    explicit ShellOpenRequest(const std::string& name);
    ShellOpenRequest(const ShellOpenRequest&) = delete;
    ShellOpenRequest& operator=(const ShellOpenRequest&) = delete;

    char file[kBufferSize] = {};
    char parameters[kBufferSize] = {};
    SHELLEXECUTEINFOA record;
};

} // namespace yoriyori
