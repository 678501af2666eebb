#include "CurrentFolder.h"

#include "SystemErrorText_win32.h"
#include "UnicodeText.h"
#include "WidePath_win32.h"

#include <mutex>
#include <windows.h>

namespace yoriyori {

namespace {

// SetCurrentDirectoryW takes at most MAX_PATH - 2 characters, a backslash is added.
constexpr std::size_t kSystemCurrentFolderLimit = MAX_PATH - 2;

std::mutex longFolderMutex;
std::wstring longFolder; // guarded by longFolderMutex

void keepLongFolder(std::wstring folder)
{
    const std::lock_guard lock(longFolderMutex);
    longFolder = std::move(folder);
}

std::wstring systemCurrentFolder()
{
    // Asked with too small a buffer, the call gives the size it needs, terminator included.
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (n == 0) return std::wstring();
        if (n < folder.size()) {
            folder.resize(n);
            return folder;
        }
        folder.resize(n);
    }
}

// Whether the system would make folder its current folder, were it short enough: it
// is a folder, and it can be passed through. The error of the check otherwise.
DWORD enterableFolder(const std::wstring& folder)
{
    const HANDLE handle = CreateFileW(longPathForm(folder).c_str(), FILE_TRAVERSE | SYNCHRONIZE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError();
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    const DWORD error = known ? ERROR_SUCCESS : GetLastError();
    CloseHandle(handle);
    if (!known) return error;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? ERROR_SUCCESS : ERROR_DIRECTORY;
}

} // namespace

std::wstring longCurrentFolder()
{
    const std::lock_guard lock(longFolderMutex);
    return longFolder;
}

std::string currentFolder()
{
    const std::wstring kept = longCurrentFolder();
    return narrowName(kept.empty() ? systemCurrentFolder() : kept);
}

void enterFolder(const std::string& folder)
{
    // The folder as the system would report it: absolute, without a trailing backslash
    // except at a root ("\\?\" stripped, which SetCurrentDirectoryW does not take).
    std::wstring target = fullPathOf(widePath(folder));
    if (target.rfind(L"\\\\?\\UNC\\", 0) == 0)
        target = L"\\\\" + target.substr(8);
    else if (target.rfind(L"\\\\?\\", 0) == 0)
        target = target.substr(4);
    if (target.size() <= kSystemCurrentFolderLimit) {
        if (!SetCurrentDirectoryW(target.c_str())) throw FolderError(systemErrorText(GetLastError(), CodePage::utf8()));
        keepLongFolder({});
        return;
    }
    // Longer than a current folder may be where the program is not long-path aware (or
    // the system does not allow it): the tool keeps the folder itself, the same way
    // everywhere, once it is a folder the system would enter.
    const DWORD error = enterableFolder(target);
    if (error != ERROR_SUCCESS) throw FolderError(systemErrorText(error, CodePage::utf8()));
    if (target.back() == L'\\') target.pop_back();
    keepLongFolder(std::move(target));
}

bool isExistingFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace yoriyori
