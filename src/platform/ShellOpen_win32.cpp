#include "ShellOpen.h"

#include "ShellOpenRequest_win32.h"
#include "WidePath_win32.h"

namespace yoriyori {

bool openWithDefaultProgram(const std::string& name, const std::function<void()>& /*whileWaiting*/)
{
    // The shell takes a relative name from the system's current folder, which does not
    // hold a folder the tool keeps itself.
    const std::wstring wide = joinedToCurrentFolder(wideName(name));
    if (wide.size() >= ShellOpenRequest::kBufferSize) return false;
    ShellOpenRequest request(wide);
    return ShellExecuteExW(&request.record) != FALSE;
}

} // namespace yoriyori
