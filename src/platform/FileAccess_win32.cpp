#include "FileAccess.h"

#include "AnsiString.h"
#include "ConsoleEndGuard_win32.h"
#include "DeviceName_win32.h"
#include "FailureStep.h"
#include "ResourceShortage_win32.h"
#include "SystemErrorText_win32.h"
#include "WidePath_win32.h"

#include <windows.h>

namespace yoriyori {

namespace {

// error is GetLastError() of the call that failed, read right after it; the text is the
// system's own message for it, in the user's language.
[[noreturn]] void fail(FailureStep what, const std::string& path, DWORD error)
{
    const std::string text = failedStep(what, path) + ": " + systemErrorText(error);
    if (isResourceShortage(error)) throw ResourcesExhausted(text);
    throw FileError(text);
}

// A refusal of the tool's own, where no system call failed.
[[noreturn]] void refuse(FailureStep why, const std::string& path) { throw FileError(failedStep(why, path)); }

class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle()
    {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    HANDLE get() const { return h_; }
    bool close()
    {
        if (h_ == INVALID_HANDLE_VALUE) return true;
        const BOOL ok = CloseHandle(h_);
        h_ = INVALID_HANDLE_VALUE;
        return ok != 0;
    }

private:
    HANDLE h_;
};

} // namespace

std::string readRegularFile(const std::string& path, const EnoughRead& enough)
{
    // Others may read the file meanwhile but not write it.
    Handle file(CreateFileW(widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // The system refuses a folder as a file with "access denied", which would be no reason.
        const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            refuse(FailureStep::IsAFolder, path);
        fail(FailureStep::CannotOpen, path, error);
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) refuse(FailureStep::NotARegularFile, path);

    std::string data;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr))
            fail(FailureStep::CannotRead, path, GetLastError());
        if (got == 0) break;
        data.append(buffer, got);
        if (enough && enough(data)) break;
    }
    return data;
}

void replaceFile(const std::string& path, std::string_view contents)
{
    // A name that ends in a separator names a folder; the trail byte 0x5C of a character
    // such as ソ is no separator.
    if (path.empty() || ansi::lastDelimiter(CodePage::active(), path, "\\/") + 1 == path.size())
        refuse(FailureStep::NotAFileName, path);
    // Never opened: the page would go to the device (the console, a port, nowhere).
    if (namesADevice(CodePage::active(), path)) refuse(FailureStep::DeviceName, path);
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) refuse(FailureStep::IsAFolder, path);
        if (attributes & FILE_ATTRIBUTE_READONLY) refuse(FailureStep::ReadOnly, path);
    }
    if (contents.size() > MAXDWORD) refuse(FailureStep::TooLargeToWrite, path);

    // A failure names the page, not the temporary file the user never sees.
    const std::string temp = path + ".yoriyori-tmp";
    const std::wstring wideTemp = widePath(temp);
    const ConsoleEndGuard guard(wideTemp);
    {
        Handle file(guard.createFile());
        if (file.get() == INVALID_HANDLE_VALUE) fail(FailureStep::CannotCreate, path, GetLastError());
        DWORD written = 0;
        DWORD error = ERROR_SUCCESS;
        if (!WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr))
            error = GetLastError();
        else if (written != contents.size())
            error = ERROR_HANDLE_DISK_FULL;
        else if (!FlushFileBuffers(file.get()) || !file.close())
            error = GetLastError();
        if (error != ERROR_SUCCESS) {
            file.close();
            DeleteFileW(wideTemp.c_str());
            fail(FailureStep::CannotWrite, path, error);
        }
    }
    if (!MoveFileExW(wideTemp.c_str(), widePath(path).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        DeleteFileW(wideTemp.c_str());
        fail(FailureStep::CannotRenameOnto, path, error);
    }
}

} // namespace yoriyori
